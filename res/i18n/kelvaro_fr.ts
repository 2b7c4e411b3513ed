<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About box</name>
    <message>
        <source>About Vornic</source>
        <extracomment>the title of the About box window</extracomment>
        <translation>À propos de Vornic</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <extracomment>what a screen reader says for a text in the About box window</extracomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Vornic Version 1.5</source>
        <extracomment>the caption of a text in the About box window, which is 119 x 8 dialog units: keep it as short</extracomment>
        <translation>Vornic version 1.5</translation>
    </message>
    <message>
        <source>Calculator for value ± error</source>
        <extracomment>the caption of a text in the About box window, which is 119 x 8 dialog units: keep it as short</extracomment>
        <translation>Calculatrice pour valeur ± erreur</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the caption of control 1 in the About box window, which is 32 x 14 dialog units: keep it as short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Kelvaro developers</source>
        <extracomment>the caption of a text in the About box window, which is 120 x 10 dialog units: keep it as short</extracomment>
        <translation>© Les développeurs de Kelvaro</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Kelvaro</source>
        <extracomment>the title of the Calculator window</extracomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>the caption of control 1 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>what a screen reader says for control 1 in the Calculator window</extracomment>
        <translation>sortir</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>what a screen reader says for control 1000 in the Calculator window</extracomment>
        <translation>valeur</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>what a screen reader says for control 1001 in the Calculator window</extracomment>
        <translation>erreur</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>the caption of control 1002 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Copie</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>what a screen reader says for control 1002 in the Calculator window</extracomment>
        <translation>copier</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>what a screen reader says for control 1003 in the Calculator window</extracomment>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>what a screen reader says for control 1004 in the Calculator window</extracomment>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <extracomment>what a screen reader says for control 1005 in the Calculator window</extracomment>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>what a screen reader says for control 1006 in the Calculator window</extracomment>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <extracomment>what a screen reader says for control 1007 in the Calculator window</extracomment>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <extracomment>what a screen reader says for control 1008 in the Calculator window</extracomment>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <extracomment>what a screen reader says for control 1009 in the Calculator window</extracomment>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <extracomment>what a screen reader says for control 1010 in the Calculator window</extracomment>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <extracomment>what a screen reader says for control 1011 in the Calculator window</extracomment>
        <translation>neuf</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>what a screen reader says for control 1012 in the Calculator window</extracomment>
        <translation>zéro</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>what a screen reader says for control 1013 in the Calculator window</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>what a screen reader says for control 1014 in the Calculator window</extracomment>
        <translation>moins</translation>
    </message>
    <message>
        <source>multiply</source>
        <extracomment>what a screen reader says for control 1015 in the Calculator window</extracomment>
        <translation>multiplié par</translation>
    </message>
    <message>
        <source>divide</source>
        <extracomment>what a screen reader says for control 1016 in the Calculator window</extracomment>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>Root</source>
        <extracomment>the caption of control 1017 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Rac.</translation>
    </message>
    <message>
        <source>root</source>
        <extracomment>what a screen reader says for control 1017 in the Calculator window</extracomment>
        <translation>racine</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>what a screen reader says for control 1018 in the Calculator window</extracomment>
        <translation>égal</translation>
    </message>
    <message>
        <source>decimal point</source>
        <extracomment>what a screen reader says for control 1019 in the Calculator window</extracomment>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>what a screen reader says for control 1020 in the Calculator window</extracomment>
        <translation>plus ou moins</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>the caption of control 1021 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>clear</source>
        <extracomment>what a screen reader says for control 1021 in the Calculator window</extracomment>
        <translation>effacer</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the caption of control 1023 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>memory store</source>
        <extracomment>what a screen reader says for control 1023 in the Calculator window</extracomment>
        <translation>mémoriser</translation>
    </message>
    <message>
        <source>MR</source>
        <extracomment>the caption of control 1024 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>MR</translation>
    </message>
    <message>
        <source>memory recall</source>
        <extracomment>what a screen reader says for control 1024 in the Calculator window</extracomment>
        <translation>rappel mémoire</translation>
    </message>
    <message>
        <source>Pow</source>
        <extracomment>the caption of control 1025 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Puis.</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>what a screen reader says for control 1025 in the Calculator window</extracomment>
        <translation>puissance</translation>
    </message>
    <message>
        <source>Closes the calculator</source>
        <extracomment>the tooltip of control 1 in the Calculator window</extracomment>
        <translation>Ferme la calculatrice</translation>
    </message>
    <message>
        <source>The value; the decimal point is always .</source>
        <extracomment>the tooltip of control 1000 in the Calculator window</extracomment>
        <translation>La valeur&#x202f;; le séparateur décimal est toujours le point «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <source>The error of the value; the decimal point is always .</source>
        <extracomment>the tooltip of control 1001 in the Calculator window</extracomment>
        <translation>L’erreur de la valeur&#x202f;; le séparateur décimal est toujours le point «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <source>Unused: Ctrl+Shift+C in a field copies value ± error</source>
        <extracomment>the tooltip of control 1002 in the Calculator window</extracomment>
        <translation>Sans effet&#xa0;: Ctrl+Maj+C dans un champ copie valeur ± erreur</translation>
    </message>
    <message>
        <source>Appends this digit to the field</source>
        <extracomment>the tooltip of control 1003 in the Calculator window
----------
the tooltip of control 1004 in the Calculator window
----------
the tooltip of control 1005 in the Calculator window
----------
the tooltip of control 1006 in the Calculator window
----------
the tooltip of control 1007 in the Calculator window
----------
the tooltip of control 1008 in the Calculator window
----------
the tooltip of control 1009 in the Calculator window
----------
the tooltip of control 1010 in the Calculator window
----------
the tooltip of control 1011 in the Calculator window
----------
the tooltip of control 1012 in the Calculator window</extracomment>
        <translation>Ajoute ce chiffre au champ</translation>
    </message>
    <message>
        <source>Add: key in the second number, then =</source>
        <extracomment>the tooltip of control 1013 in the Calculator window</extracomment>
        <translation>Addition&#xa0;: saisir le second nombre, puis =</translation>
    </message>
    <message>
        <source>Subtract: key in the second number, then =</source>
        <extracomment>the tooltip of control 1014 in the Calculator window</extracomment>
        <translation>Soustraction&#xa0;: saisir le second nombre, puis =</translation>
    </message>
    <message>
        <source>Multiply: key in the second number, then =</source>
        <extracomment>the tooltip of control 1015 in the Calculator window</extracomment>
        <translation>Multiplication&#xa0;: saisir le second nombre, puis =</translation>
    </message>
    <message>
        <source>Divide: key in the second number, then =</source>
        <extracomment>the tooltip of control 1016 in the Calculator window</extracomment>
        <translation>Division&#xa0;: saisir le second nombre, puis =</translation>
    </message>
    <message>
        <source>n-th root: key in n, then =</source>
        <extracomment>the tooltip of control 1017 in the Calculator window</extracomment>
        <translation>Racine n-ième&#xa0;: saisir n, puis =</translation>
    </message>
    <message>
        <source>Shows the result; again repeats the operation</source>
        <extracomment>the tooltip of control 1018 in the Calculator window</extracomment>
        <translation>Affiche le résultat&#x202f;; appuyé de nouveau, répète l’opération</translation>
    </message>
    <message>
        <source>Starts the decimal places</source>
        <extracomment>the tooltip of control 1019 in the Calculator window</extracomment>
        <translation>Commence les décimales</translation>
    </message>
    <message>
        <source>Switches the keypad between value and error</source>
        <extracomment>the tooltip of control 1020 in the Calculator window</extracomment>
        <translation>Fait passer le clavier de la valeur à l’erreur, et inversement</translation>
    </message>
    <message>
        <source>Empties both fields and forgets the operation</source>
        <extracomment>the tooltip of control 1021 in the Calculator window</extracomment>
        <translation>Vide les deux champs et oublie l’opération</translation>
    </message>
    <message>
        <source>Store the value and its error in the memory</source>
        <extracomment>the tooltip of control 1023 in the Calculator window</extracomment>
        <translation>Enregistre la valeur et son erreur en mémoire</translation>
    </message>
    <message>
        <source>Puts the stored value and error back</source>
        <extracomment>the tooltip of control 1024 in the Calculator window</extracomment>
        <translation>Rappelle la valeur et l’erreur enregistrées</translation>
    </message>
    <message>
        <source>n-th power: key in n, then =</source>
        <extracomment>the tooltip of control 1025 in the Calculator window</extracomment>
        <translation>Puissance n-ième&#xa0;: saisir n, puis =</translation>
    </message>
    <message>
        <source>the decimal point is always .</source>
        <extracomment>what a screen reader says of control 1000 in the Calculator window after its name, in place of the tooltip
----------
what a screen reader says of control 1001 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>le séparateur décimal est toujours le point «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <source>key in the second number, then =</source>
        <extracomment>what a screen reader says of control 1013 in the Calculator window after its name, in place of the tooltip
----------
what a screen reader says of control 1014 in the Calculator window after its name, in place of the tooltip
----------
what a screen reader says of control 1015 in the Calculator window after its name, in place of the tooltip
----------
what a screen reader says of control 1016 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>saisir le second nombre, puis =</translation>
    </message>
    <message>
        <source>of degree n: key in n, then =</source>
        <extracomment>what a screen reader says of control 1017 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>de degré n&#xa0;: saisir n, puis =</translation>
    </message>
    <message>
        <source>with exponent n: key in n, then =</source>
        <extracomment>what a screen reader says of control 1025 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>d’exposant n&#xa0;: saisir n, puis =</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kelvaro</source>
        <extracomment>The desktop entry&apos;s Name</extracomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Error Calculator</source>
        <extracomment>The desktop entry&apos;s GenericName</extracomment>
        <translation>Calculatrice d’erreurs</translation>
    </message>
    <message>
        <source>Calculate with measured values and propagate their errors</source>
        <extracomment>The desktop entry&apos;s Comment</extracomment>
        <translation>Calculer avec des valeurs mesurées et propager leurs erreurs</translation>
    </message>
    <message>
        <source>measurement;uncertainty;error;propagation;decimal;laboratory;</source>
        <extracomment>The desktop entry&apos;s Keywords: search words, each ended by &quot;;&quot;</extracomment>
        <translation>mesure;incertitude;erreur;propagation;décimale;laboratoire;</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Vornic History</source>
        <extracomment>the title of the History window</extracomment>
        <translation>Historique de Vornic</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>what a screen reader says for control 1101 in the History window</extracomment>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <extracomment>the caption of control 1102 in the History window, which is 80 x 14 dialog units: keep it as short</extracomment>
        <translation>Copier en CSV</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>the caption of control 1103 in the History window, which is 80 x 14 dialog units: keep it as short</extracomment>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>the caption of control 2 in the History window, which is 60 x 14 dialog units: keep it as short</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Metainfo</name>
    <message>
        <source>Kelvaro</source>
        <extracomment>The software centre&apos;s name</extracomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Calculate with measured values and propagate their errors</source>
        <extracomment>The software centre&apos;s summary</extracomment>
        <translation>Calculer avec des valeurs mesurées et propager leurs erreurs</translation>
    </message>
    <message>
        <source>Kelvaro is a calculator for measured quantities that carry an error estimate. Key in a reading as value ± error, choose one of six operations (add, subtract, multiply, divide, n-th root, n-th power), key in the second reading and press &quot;=&quot;; the result and its propagated error appear side by side.</source>
        <extracomment>The software centre&apos;s description</extracomment>
        <translation>Kelvaro est une calculatrice pour les grandeurs mesurées accompagnées d’une estimation de leur erreur. Saisissez une mesure sous la forme valeur ± erreur, choisissez l’une des six opérations (addition, soustraction, multiplication, division, racine n-ième, puissance n-ième), saisissez la seconde mesure et appuyez sur « = » : le résultat et son erreur propagée s’affichent côte à côte.</translation>
    </message>
    <message>
        <source>Every number remembers how many decimal places it was typed with, and every result is shown with the places that the propagation rules give it, digit by digit and truncated, never rounded. One memory register stores and recalls a whole value ± error pair.</source>
        <extracomment>The software centre&apos;s description</extracomment>
        <translation>Chaque nombre garde le nombre de décimales avec lequel il a été saisi, et chaque résultat s’affiche avec les décimales que lui donnent les règles de propagation, chiffre par chiffre, tronqué et jamais arrondi. Une mémoire enregistre et rappelle une paire valeur ± erreur entière.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vornic...</source>
        <extracomment>string 101</extracomment>
        <translation>À &amp;propos de Vornic…</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>string 103</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Kelvaro Help</source>
        <extracomment>string 104</extracomment>
        <translation>Aide de Kelvaro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>string 61184</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <extracomment>string 61185</extracomment>
        <translation>Impossible d’ouvrir l’aide.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>string 61186</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>string 61187</extracomment>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>string 61188</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>string 61189</extracomment>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>string 61190</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>string 61191</extracomment>
        <translation>Tout sélectio&amp;nner</translation>
    </message>
    <message>
        <source>Copy &amp;value ± error</source>
        <extracomment>string 105</extracomment>
        <translation>Copier &amp;valeur ± erreur</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <extracomment>string 107</extracomment>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>No calculations yet.</source>
        <extracomment>string 108</extracomment>
        <translation>Aucun calcul pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Part of the history file could not be read; the file as it was is kept as %s.</source>
        <extracomment>string 109</extracomment>
        <translation>Une partie du fichier d&apos;historique était illisible ; le fichier d&apos;origine est conservé sous %s.</translation>
    </message>
    <message>
        <source>The history cannot be saved: %s. It is kept for this run only.</source>
        <extracomment>string 110</extracomment>
        <translation>L&apos;historique ne peut pas être enregistré : %s. Il n&apos;est conservé que jusqu&apos;à la fermeture.</translation>
    </message>
    <message>
        <source>Clear the history? All its entries are deleted.</source>
        <extracomment>string 111</extracomment>
        <translation>Effacer l&apos;historique ? Toutes ses entrées seront supprimées.</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>string 112</extracomment>
        <translation>multiplié par</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>string 113</extracomment>
        <translation>divisé par</translation>
    </message>
</context>
</TS>
