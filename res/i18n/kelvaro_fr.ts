<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</TS>
