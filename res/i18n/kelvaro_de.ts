<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About box</name>
    <message>
        <source>About Vornic</source>
        <extracomment>the title of the About box window</extracomment>
        <translation>Über Vornic</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <extracomment>what a screen reader says for a text in the About box window</extracomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Vornic Version 1.5</source>
        <extracomment>the caption of a text in the About box window, which is 119 x 8 dialog units: keep it as short</extracomment>
        <translation>Vornic Version 1.5</translation>
    </message>
    <message>
        <source>Calculator for value ± error</source>
        <extracomment>the caption of a text in the About box window, which is 119 x 8 dialog units: keep it as short</extracomment>
        <translation>Rechner für Wert ± Fehler</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the caption of control 1 in the About box window, which is 32 x 14 dialog units: keep it as short</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copyright (C) Kelvaro developers</source>
        <extracomment>the caption of a text in the About box window, which is 120 x 10 dialog units: keep it as short</extracomment>
        <translation>Copyright (C) Kelvaro-Entwickler</translation>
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
        <translation>Ende</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>what a screen reader says for control 1 in the Calculator window</extracomment>
        <translation>beenden</translation>
    </message>
    <message>
        <source>value</source>
        <extracomment>what a screen reader says for control 1000 in the Calculator window</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>what a screen reader says for control 1001 in the Calculator window</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>the caption of control 1002 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>what a screen reader says for control 1002 in the Calculator window</extracomment>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>what a screen reader says for control 1003 in the Calculator window</extracomment>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>what a screen reader says for control 1004 in the Calculator window</extracomment>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <extracomment>what a screen reader says for control 1005 in the Calculator window</extracomment>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>what a screen reader says for control 1006 in the Calculator window</extracomment>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <extracomment>what a screen reader says for control 1007 in the Calculator window</extracomment>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <extracomment>what a screen reader says for control 1008 in the Calculator window</extracomment>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <extracomment>what a screen reader says for control 1009 in the Calculator window</extracomment>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <extracomment>what a screen reader says for control 1010 in the Calculator window</extracomment>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <extracomment>what a screen reader says for control 1011 in the Calculator window</extracomment>
        <translation>neun</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>what a screen reader says for control 1012 in the Calculator window</extracomment>
        <translation>null</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>what a screen reader says for control 1013 in the Calculator window</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>what a screen reader says for control 1014 in the Calculator window</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>multiply</source>
        <extracomment>what a screen reader says for control 1015 in the Calculator window</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>divide</source>
        <extracomment>what a screen reader says for control 1016 in the Calculator window</extracomment>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>Root</source>
        <extracomment>the caption of control 1017 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Wurz.</translation>
    </message>
    <message>
        <source>root</source>
        <extracomment>what a screen reader says for control 1017 in the Calculator window</extracomment>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>what a screen reader says for control 1018 in the Calculator window</extracomment>
        <translation>gleich</translation>
    </message>
    <message>
        <source>decimal point</source>
        <extracomment>what a screen reader says for control 1019 in the Calculator window</extracomment>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>plus or minus</source>
        <extracomment>what a screen reader says for control 1020 in the Calculator window</extracomment>
        <translation>plus minus</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>the caption of control 1021 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>clear</source>
        <extracomment>what a screen reader says for control 1021 in the Calculator window</extracomment>
        <translation>löschen</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the caption of control 1023 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>memory store</source>
        <extracomment>what a screen reader says for control 1023 in the Calculator window</extracomment>
        <translation>speichern</translation>
    </message>
    <message>
        <source>MR</source>
        <extracomment>the caption of control 1024 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>MR</translation>
    </message>
    <message>
        <source>memory recall</source>
        <extracomment>what a screen reader says for control 1024 in the Calculator window</extracomment>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Pow</source>
        <extracomment>the caption of control 1025 in the Calculator window, which is 20 x 15 dialog units: keep it as short</extracomment>
        <translation>Pot.</translation>
    </message>
    <message>
        <source>power</source>
        <extracomment>what a screen reader says for control 1025 in the Calculator window</extracomment>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Closes the calculator</source>
        <extracomment>the tooltip of control 1 in the Calculator window</extracomment>
        <translation>Schließt den Rechner</translation>
    </message>
    <message>
        <source>The value; the decimal point is always .</source>
        <extracomment>the tooltip of control 1000 in the Calculator window</extracomment>
        <translation>Der Wert; Dezimaltrennzeichen ist immer der Punkt „.“</translation>
    </message>
    <message>
        <source>The error of the value; the decimal point is always .</source>
        <extracomment>the tooltip of control 1001 in the Calculator window</extracomment>
        <translation>Der Fehler des Werts; Dezimaltrennzeichen ist immer der Punkt „.“</translation>
    </message>
    <message>
        <source>Unused: Ctrl+Shift+C in a field copies value ± error</source>
        <extracomment>the tooltip of control 1002 in the Calculator window</extracomment>
        <translation>Ohne Funktion: Strg+Umschalt+C in einem Feld kopiert Wert ± Fehler</translation>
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
        <translation>Hängt diese Ziffer an das Feld an</translation>
    </message>
    <message>
        <source>Add: key in the second number, then =</source>
        <extracomment>the tooltip of control 1013 in the Calculator window</extracomment>
        <translation>Addieren: zweite Zahl eingeben, dann =</translation>
    </message>
    <message>
        <source>Subtract: key in the second number, then =</source>
        <extracomment>the tooltip of control 1014 in the Calculator window</extracomment>
        <translation>Subtrahieren: zweite Zahl eingeben, dann =</translation>
    </message>
    <message>
        <source>Multiply: key in the second number, then =</source>
        <extracomment>the tooltip of control 1015 in the Calculator window</extracomment>
        <translation>Multiplizieren: zweite Zahl eingeben, dann =</translation>
    </message>
    <message>
        <source>Divide: key in the second number, then =</source>
        <extracomment>the tooltip of control 1016 in the Calculator window</extracomment>
        <translation>Dividieren: zweite Zahl eingeben, dann =</translation>
    </message>
    <message>
        <source>n-th root: key in n, then =</source>
        <extracomment>the tooltip of control 1017 in the Calculator window</extracomment>
        <translation>n-te Wurzel: n eingeben, dann =</translation>
    </message>
    <message>
        <source>Shows the result; again repeats the operation</source>
        <extracomment>the tooltip of control 1018 in the Calculator window</extracomment>
        <translation>Zeigt das Ergebnis; noch einmal gedrückt, wiederholt es die Rechnung</translation>
    </message>
    <message>
        <source>Starts the decimal places</source>
        <extracomment>the tooltip of control 1019 in the Calculator window</extracomment>
        <translation>Beginnt die Nachkommastellen</translation>
    </message>
    <message>
        <source>Switches the keypad between value and error</source>
        <extracomment>the tooltip of control 1020 in the Calculator window</extracomment>
        <translation>Schaltet die Tasten zwischen Wert und Fehler um</translation>
    </message>
    <message>
        <source>Empties both fields and forgets the operation</source>
        <extracomment>the tooltip of control 1021 in the Calculator window</extracomment>
        <translation>Leert beide Felder und vergisst die Rechenart</translation>
    </message>
    <message>
        <source>Store the value and its error in the memory</source>
        <extracomment>the tooltip of control 1023 in the Calculator window</extracomment>
        <translation>Wert und Fehler im Speicher ablegen</translation>
    </message>
    <message>
        <source>Puts the stored value and error back</source>
        <extracomment>the tooltip of control 1024 in the Calculator window</extracomment>
        <translation>Holt den gespeicherten Wert und Fehler zurück</translation>
    </message>
    <message>
        <source>n-th power: key in n, then =</source>
        <extracomment>the tooltip of control 1025 in the Calculator window</extracomment>
        <translation>n-te Potenz: n eingeben, dann =</translation>
    </message>
    <message>
        <source>the decimal point is always .</source>
        <extracomment>what a screen reader says of control 1000 in the Calculator window after its name, in place of the tooltip
----------
what a screen reader says of control 1001 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>Dezimaltrennzeichen ist immer der Punkt „.“</translation>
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
        <translation>zweite Zahl eingeben, dann =</translation>
    </message>
    <message>
        <source>of degree n: key in n, then =</source>
        <extracomment>what a screen reader says of control 1017 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>vom Grad n: n eingeben, dann =</translation>
    </message>
    <message>
        <source>with exponent n: key in n, then =</source>
        <extracomment>what a screen reader says of control 1025 in the Calculator window after its name, in place of the tooltip</extracomment>
        <translation>mit Exponent n: n eingeben, dann =</translation>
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
        <translation>Fehlerrechner</translation>
    </message>
    <message>
        <source>Calculate with measured values and propagate their errors</source>
        <extracomment>The desktop entry&apos;s Comment</extracomment>
        <translation>Mit Messwerten rechnen und ihre Fehler fortpflanzen</translation>
    </message>
    <message>
        <source>measurement;uncertainty;error;propagation;decimal;laboratory;</source>
        <extracomment>The desktop entry&apos;s Keywords: search words, each ended by &quot;;&quot;</extracomment>
        <translation>Messung;Messwert;Unsicherheit;Fehler;Fehlerfortpflanzung;Nachkommastellen;Labor;</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Vornic History</source>
        <extracomment>the title of the History window</extracomment>
        <translation>Vornic-Verlauf</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>what a screen reader says for control 1101 in the History window</extracomment>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <extracomment>the caption of control 1102 in the History window, which is 80 x 14 dialog units: keep it as short</extracomment>
        <translation>Als CSV kopieren</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>the caption of control 1103 in the History window, which is 80 x 14 dialog units: keep it as short</extracomment>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>the caption of control 2 in the History window, which is 60 x 14 dialog units: keep it as short</extracomment>
        <translation>Schließen</translation>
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
        <translation>Mit Messwerten rechnen und ihre Fehler fortpflanzen</translation>
    </message>
    <message>
        <source>Kelvaro is a calculator for measured quantities that carry an error estimate. Key in a reading as value ± error, choose one of six operations (add, subtract, multiply, divide, n-th root, n-th power), key in the second reading and press &quot;=&quot;; the result and its propagated error appear side by side.</source>
        <extracomment>The software centre&apos;s description</extracomment>
        <translation>Kelvaro ist ein Rechner für Messgrößen mit Fehlerangabe. Geben Sie einen Messwert als Wert ± Fehler ein, wählen Sie eine der sechs Rechenarten (Addition, Subtraktion, Multiplikation, Division, n-te Wurzel, n-te Potenz), geben Sie den zweiten Messwert ein und drücken Sie „=“; das Ergebnis und sein fortgepflanzter Fehler erscheinen nebeneinander.</translation>
    </message>
    <message>
        <source>Every number remembers how many decimal places it was typed with, and every result is shown with the places that the propagation rules give it, digit by digit and truncated, never rounded. One memory register stores and recalls a whole value ± error pair.</source>
        <extracomment>The software centre&apos;s description</extracomment>
        <translation>Jede Zahl behält die Zahl der Nachkommastellen, mit der sie eingegeben wurde, und jedes Ergebnis erscheint mit den Stellen, die ihm die Regeln der Fehlerfortpflanzung geben: Ziffer für Ziffer abgeschnitten, nie gerundet. Ein Speicher nimmt ein ganzes Paar aus Wert ± Fehler auf und ruft es wieder ab.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vornic...</source>
        <extracomment>string 101</extracomment>
        <translation>Ü&amp;ber Vornic …</translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>string 103</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Kelvaro Help</source>
        <extracomment>string 104</extracomment>
        <translation>Kelvaro-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>string 61184</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Failed to launch help.</source>
        <extracomment>string 61185</extracomment>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>string 61186</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>string 61187</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>string 61188</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>string 61189</extracomment>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>string 61190</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <extracomment>string 61191</extracomment>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Copy &amp;value ± error</source>
        <extracomment>string 105</extracomment>
        <translation>Wert ± &amp;Fehler kopieren</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <extracomment>string 107</extracomment>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>No calculations yet.</source>
        <extracomment>string 108</extracomment>
        <translation>Noch keine Rechnungen.</translation>
    </message>
    <message>
        <source>Part of the history file could not be read; the file as it was is kept as %s.</source>
        <extracomment>string 109</extracomment>
        <translation>Ein Teil der Verlaufsdatei war nicht lesbar; die Datei ist unverändert als %s aufbewahrt.</translation>
    </message>
    <message>
        <source>The history cannot be saved: %s. It is kept for this run only.</source>
        <extracomment>string 110</extracomment>
        <translation>Der Verlauf kann nicht gespeichert werden: %s. Er bleibt nur bis zum Beenden erhalten.</translation>
    </message>
    <message>
        <source>Clear the history? All its entries are deleted.</source>
        <extracomment>string 111</extracomment>
        <translation>Den Verlauf leeren? Alle Einträge werden gelöscht.</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>string 112</extracomment>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>string 113</extracomment>
        <translation>geteilt durch</translation>
    </message>
</context>
</TS>
