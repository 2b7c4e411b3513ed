<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
