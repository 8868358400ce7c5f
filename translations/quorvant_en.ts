<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AddressListDialog</name>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Eintrag nach oben</source>
        <translation>Move entry up</translation>
    </message>
    <message>
        <source>Eintrag nach unten</source>
        <translation>Move entry down</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht den markierten Eintrag</source>
        <translation>Deletes the selected entry</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DesignPage</name>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>HG-Farbe</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Farbe zurücksetzen</source>
        <translation>Reset colour</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>HG-Bild</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Choose background picture</translation>
    </message>
    <message>
        <source>Hintergrundbild entfernen</source>
        <translation>Remove background picture</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Ausrichtungen</source>
        <translation>Alignments</translation>
    </message>
    <message>
        <source>Ausrichtung des Formulars</source>
        <translation>Alignment of the form</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centred</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Ausrichtung der Buttons</source>
        <translation>Alignment of the buttons</translation>
    </message>
    <message>
        <source>Formularzeile</source>
        <translation>Form row</translation>
    </message>
    <message>
        <source>Hintergrundfarbe benutzen</source>
        <translation>Use background colour</translation>
    </message>
    <message>
        <source>Schriftfarbe benutzen</source>
        <translation>Use font colour</translation>
    </message>
    <message>
        <source>Upload-Zusatz</source>
        <translation>Upload notice</translation>
    </message>
    <message>
        <source>Beim Versenden =&gt; Formular ausblenden</source>
        <translation>While sending =&gt; hide the form</translation>
    </message>
    <message>
        <source>und folgenden Text anzeigen</source>
        <translation>and show the following text</translation>
    </message>
    <message>
        <source>Tabellenangaben</source>
        <translation>Table settings</translation>
    </message>
    <message>
        <source>Ausrichtung der Zellen</source>
        <translation>Alignment of the cells</translation>
    </message>
    <message>
        <source>vertikal</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>Zeilenhöhe</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Zellabstand</source>
        <translation>Cell spacing</translation>
    </message>
    <message>
        <source>Zellinnenabstand</source>
        <translation>Cell padding</translation>
    </message>
    <message>
        <source>Beschriftung direkt über das Feld</source>
        <translation>Label right above the field</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Breitenangaben</source>
        <translation>Widths</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>1. Spalte</source>
        <translation>1st column</translation>
    </message>
    <message>
        <source>Beschriftungen alle so breit wie längster Text</source>
        <translation>All labels as wide as the longest text</translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>eingeben?</source>
        <translation>set it?</translation>
    </message>
    <message>
        <source>Einheit der Zeilenhöhe</source>
        <translation>Unit of the row height</translation>
    </message>
    <message>
        <source>Einheit der Formularbreite</source>
        <translation>Unit of the form width</translation>
    </message>
    <message>
        <source>Einheit der Breite der 1. Spalte</source>
        <translation>Unit of the width of the 1st column</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Wirkt nur ohne „Klassisch“: im klassischen Layout stehen Beschriftung und Feld nebeneinander</source>
        <translation>Only without “Classic”: the classic layout puts label and field side by side</translation>
    </message>
</context>
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Aktionen</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Browser-Vorschau [F9]</source>
        <translation>Browser preview [F9]</translation>
    </message>
    <message>
        <source>Positionen löschen</source>
        <translation>Delete positions</translation>
    </message>
    <message>
        <source>Infos</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Formular hat eine Breite von:</source>
        <translation>The form is this wide:</translation>
    </message>
    <message>
        <source>Breite ändern</source>
        <translation>Change width</translation>
    </message>
    <message>
        <source>von links</source>
        <translation>from left</translation>
    </message>
    <message>
        <source>von oben</source>
        <translation>from top</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Verschieben der Formular-Elemente</source>
        <translation>Moving the form controls</translation>
    </message>
    <message>
        <source>Gestrichelter Kasten stellt Formularbreite dar.</source>
        <translation>The dashed box shows the width of the form.</translation>
    </message>
    <message>
        <source>Positionen</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Speichern und schließen</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ein Dateiname mit doppelten Anführungszeichen (&quot;) kann nicht gespeichert werden. Bitte wählen Sie einen Namen ohne sie.</source>
        <translation>A file name with double quotes (&quot;) cannot be saved. Please choose a name without them.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Formular-Export</source>
        <translation>Form export</translation>
    </message>
    <message>
        <source>Code &lt;Head&gt;</source>
        <translation>Code &lt;Head&gt;</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Code &lt;Form&gt;</source>
        <translation>Code &lt;Form&gt;</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FieldEditor</name>
    <message>
        <source>Formularfeld-Editor</source>
        <translation>Form field editor</translation>
    </message>
    <message>
        <source>Feldangaben</source>
        <translation>Field data</translation>
    </message>
    <message>
        <source>Feldtyp wählen</source>
        <translation>Choose field type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Vorgabewert</source>
        <translation>Default value</translation>
    </message>
    <message>
        <source>max. Länge</source>
        <translation>max. length</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Listen...</source>
        <translation>Lists...</translation>
    </message>
    <message>
        <source>Öffnet die vordefinierten Listen: dort angelegte Listen stehen hier zur Wahl, und &quot;Übernehmen&quot; trägt die Einträge einer Liste als Auswahl ein</source>
        <translation>Opens the predefined lists: the lists made there can be chosen here, and &quot;Accept&quot; enters the entries of a list as the choices</translation>
    </message>
    <message>
        <source>Mehrfachauswahl aktivieren</source>
        <translation>Allow multiple selection</translation>
    </message>
    <message>
        <source>Pflichtangabe überprüfen</source>
        <translation>Check required field</translation>
    </message>
    <message>
        <source>Hier können Sie einen eigenen Text für Ihre Fehlermeldung eingeben. Wenn Sie die Feldprüfung aktiviert haben und keine Meldung eingegeben haben, erfolgt die Ausgabe einer Standardmeldung.</source>
        <translation>Here you can enter a text of your own for the error message. If the field is checked and you have not entered a message, a standard message is shown.</translation>
    </message>
    <message>
        <source>Feld ist E-Mail-Feld</source>
        <translation>Field is an e-mail field</translation>
    </message>
    <message>
        <source>Benutze die gesamte Zeile für dieses Feld</source>
        <translation>Use the whole row for this field</translation>
    </message>
    <message>
        <source>Checkbox vorbelegt/aktiviert</source>
        <translation>Checkbox ticked in advance</translation>
    </message>
    <message>
        <source>Zeichen zählen und anzeigen</source>
        <translation>Count and show the characters</translation>
    </message>
    <message>
        <source>Farbeffekte</source>
        <translation>Colour effects</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>Schriftfarbe</source>
        <translation>Font colour</translation>
    </message>
    <message>
        <source>Effekt benutzen</source>
        <translation>Use effect</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswahlliste</source>
        <translation>Choices</translation>
    </message>
    <message>
        <source>Die Eingabe &quot;%1&quot; darf weder &quot;$$&quot; enthalten noch mit &quot;$&quot; enden.</source>
        <translation>The input &quot;%1&quot; must neither contain &quot;$$&quot; nor end with &quot;$&quot;.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Auswahlliste definieren: Trennen Sie die Werte einfach mit einer Raute (#).</source>
        <translation>Define the choices: separate the values with a hash sign (#).</translation>
    </message>
    <message>
        <source>Erwünschte Meldung</source>
        <translation>Custom message</translation>
    </message>
    <message>
        <source>Mit leerem Eintrag „Bitte wählen“ beginnen</source>
        <translation>Start with an empty “Please choose” entry</translation>
    </message>
    <message>
        <source>Wer nichts wählt, sendet nichts; ist das Feld ein Pflichtfeld, muss der Besucher einen Eintrag wählen.</source>
        <translation>A visitor who chooses nothing sends nothing; if the field is required, the visitor must choose an entry.</translation>
    </message>
    <message>
        <source>Farbwechsel unter der Maus</source>
        <translation>Colour change under the mouse</translation>
    </message>
    <message>
        <source>Maus über dem Feld:</source>
        <translation>Mouse over the field:</translation>
    </message>
    <message>
        <source>Maus wieder weg:</source>
        <translation>Mouse gone again:</translation>
    </message>
    <message>
        <source>Eingaben leeren</source>
        <translation>Clear inputs</translation>
    </message>
    <message>
        <source>Leert die Eingaben dieses Fensters; das Formular bleibt, wie es ist</source>
        <translation>Clears the inputs of this window; the form stays as it is</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Erlaubt sind nur A–Z, a–z, die Ziffern 0–9 und _ . @ (keine Umlaute, kein ß, keine Leerzeichen).</source>
        <translation>Only A–Z, a–z, the digits 0–9 and _ . @ are allowed (no umlauts, no ß, no spaces).</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>Die Liste ist voll: Ein Formular kann höchstens %1 Felder haben. Es wurde kein Feld hinzugefügt.</source>
        <translation>The list is full: a form can have at most %1 fields. No field was added.</translation>
    </message>
</context>
<context>
    <name>FieldType</name>
    <message>
        <source>Eingabefeld (einzeilig)</source>
        <translation>Input field (single line)</translation>
    </message>
    <message>
        <source>Eingabefeld (mehrzeilig)</source>
        <translation>Input field (multi-line)</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Checkbox</translation>
    </message>
    <message>
        <source>Radiobutton</source>
        <translation>Radio button</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Text ohne Formularfeld</source>
        <translation>Text without form field</translation>
    </message>
    <message>
        <source>Dateianhang</source>
        <translation>File attachment</translation>
    </message>
    <message>
        <source>Captcha</source>
        <translation>Captcha</translation>
    </message>
    <message>
        <source>Eingabefeld (Kennwort)</source>
        <translation>Input field (password)</translation>
    </message>
    <message>
        <source>Dropdown-Menü</source>
        <translation>Drop-down menu</translation>
    </message>
</context>
<context>
    <name>FieldsPage</name>
    <message>
        <source>Formularfelder erstellen</source>
        <translation>Create form fields</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Vorgabe</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Verschiebt das gewählte Feld um eine Zeile nach oben (Strg+Pfeil nach oben)</source>
        <translation>Moves the selected field one row up (Ctrl+Up)</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Verschiebt das gewählte Feld um eine Zeile nach unten (Strg+Pfeil nach unten)</source>
        <translation>Moves the selected field one row down (Ctrl+Down)</translation>
    </message>
    <message>
        <source>Vorlagen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Text ohne Feld</source>
        <translation>Text without field</translation>
    </message>
    <message>
        <source>Dateianhang</source>
        <translation>File attachment</translation>
    </message>
    <message>
        <source>Captcha-Code</source>
        <translation>Captcha code</translation>
    </message>
    <message>
        <source>Pflichtfeld</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Formularfelder</source>
        <translation>Form fields</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Datei %1 kann nicht gelöscht werden</source>
        <translation>File %1 cannot be deleted</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>File %1 cannot be opened</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht erstellt werden</source>
        <translation>File %1 cannot be created</translation>
    </message>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Datei %1 ist keine Textdatei und wird nicht gelesen</source>
        <translation>File %1 is no text file and is not read</translation>
    </message>
    <message>
        <source>Datei %1 ist keine Formulardatei</source>
        <translation>File %1 is no form project</translation>
    </message>
    <message>
        <source>Datei %1 wird nicht neben die Seite kopiert: als Stylesheet dient nur eine lesbare Datei mit der Endung &quot;.css&quot;</source>
        <translation>File %1 is not copied beside the page: only a readable file whose name ends in &quot;.css&quot; serves as a style sheet</translation>
    </message>
    <message>
        <source>Ordner %1 kann nicht angelegt werden</source>
        <translation>Folder %1 cannot be created</translation>
    </message>
    <message>
        <source>Im Programmordner %1 fehlen die Datendateien: es gelten die eingebauten Vorlagen, die gespeicherten Listen sind leer</source>
        <translation>The program folder %1 lacks its data files: the built-in templates apply and the stored lists are empty</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>Die englische Übersetzung &quot;quorvant_en.qm&quot; wurde nicht gefunden (gesucht in: %1). Die Oberfläche bleibt deutsch.</source>
        <translation>The English translation &quot;quorvant_en.qm&quot; was not found (searched in: %1). The interface stays German.</translation>
    </message>
</context>
<context>
    <name>Mailer</name>
    <message>
        <source>Der Formmailer braucht Ihre E-Mail-Adresse als Empfänger: bitte unter &quot;Einstellungen&quot; eine gültige Adresse eintragen.</source>
        <translation>The form mailer needs your e-mail address as the recipient: please enter a valid address under &quot;Settings&quot;.</translation>
    </message>
    <message>
        <source>PHPMailer fehlt (%1): bitte das Debian-Paket libphp-phpmailer installieren.</source>
        <translation>PHPMailer is missing (%1): please install the Debian package libphp-phpmailer.</translation>
    </message>
    <message>
        <source>Die Lizenz von PHPMailer fehlt (%1): bitte das Debian-Paket libphp-phpmailer installieren.</source>
        <translation>The licence of PHPMailer is missing (%1): please install the Debian package libphp-phpmailer.</translation>
    </message>
    <message>
        <source>Die Dankeseite &quot;%1&quot; gehört nicht zum exportierten Ordner: Legen Sie sie selbst auf Ihrem Webspace an, sonst landen Ihre Besucher nach dem Absenden auf einer Fehlerseite.</source>
        <translation>The thank-you page &quot;%1&quot; is not part of the exported folder: put it on your web space yourself, or your visitors land on an error page after sending.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>&amp;Formular</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>&amp;Erneut öffnen</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Exportieren als &amp;HTML-Datei</source>
        <translation>Export as &amp;HTML file</translation>
    </message>
    <message>
        <source>Exportieren nur Formular-&amp;Code</source>
        <translation>Export only form &amp;code</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Alles markieren</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Vordefinierte Listen</source>
        <translation>&amp;Predefined lists</translation>
    </message>
    <message>
        <source>Home&amp;page</source>
        <translation>Home&amp;page</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Form&amp;mailer exportieren...</source>
        <translation>Export form &amp;mailer...</translation>
    </message>
    <message>
        <source>Die Seite mit dem Formmailer und dem Captcha für Ihren eigenen Webspace in einen Ordner schreiben</source>
        <translation>Write the page with the form mailer and the captcha for your own web space into a folder</translation>
    </message>
    <message>
        <source>&amp;FormMailer-URLs</source>
        <translation>&amp;FormMailer URLs</translation>
    </message>
    <message>
        <source>&amp;Captcha-URLs</source>
        <translation>Cap&amp;tcha URLs</translation>
    </message>
    <message>
        <source>&amp;E-Mail-Adressliste</source>
        <translation>&amp;E-mail address list</translation>
    </message>
    <message>
        <source>&amp;Veröffentlichen...</source>
        <translation>&amp;Publish...</translation>
    </message>
    <message>
        <source>Das Formular mit dem Formmailer auf Ihren Webspace laden (FTP, FTPS, SFTP) und dort testen</source>
        <translation>Upload the form with the form mailer to your web space (FTP, FTPS, SFTP) and test it there</translation>
    </message>
    <message>
        <source>&amp;Testversand...</source>
        <translation>&amp;Test submission...</translation>
    </message>
    <message>
        <source>Das Formular hier auf dem Rechner wie ein Besucher absenden und die E-Mail sehen, die ankommt</source>
        <translation>Send the form as a visitor here on this computer and see the e-mail that arrives</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>&amp;Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Alle Nein</source>
        <translation>No to All</translation>
    </message>
    <message>
        <source>A&amp;lle Ja</source>
        <translation>Yes to All</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>OptionListDialog</name>
    <message>
        <source>Hinzufügen / Editieren von Menülisten</source>
        <translation>Adding / editing menu lists</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Menü-Liste aus</source>
        <translation>Please choose a menu list</translation>
    </message>
    <message>
        <source>(keine Liste gewählt)</source>
        <translation>(no list chosen)</translation>
    </message>
    <message>
        <source>Neue Liste</source>
        <translation>New list</translation>
    </message>
    <message>
        <source>Legt eine neue, leere Liste an</source>
        <translation>Makes a new, empty list</translation>
    </message>
    <message>
        <source>Liste löschen</source>
        <translation>Delete list</translation>
    </message>
    <message>
        <source>Löscht die gewählte Liste</source>
        <translation>Deletes the chosen list</translation>
    </message>
    <message>
        <source>(Neuer) Listeneintrag</source>
        <translation>(New) list entry</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Hängt den Eintrag am Ende der Liste an</source>
        <translation>Adds the entry at the end of the list</translation>
    </message>
    <message>
        <source>Listeninhalt</source>
        <translation>List contents</translation>
    </message>
    <message>
        <source>Eintrag nach oben</source>
        <translation>Move entry up</translation>
    </message>
    <message>
        <source>Eintrag nach unten</source>
        <translation>Move entry down</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht den markierten Eintrag</source>
        <translation>Deletes the selected entry</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichert die Einträge in der gewählten Liste</source>
        <translation>Saves the entries in the chosen list</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>Der Name &quot;%1&quot; ist kein Listenname: Listen liegen im Listenordner, ihr Name darf weder &quot;/&quot; noch &quot;\&quot; noch &quot;..&quot; enthalten und nicht mit einem Punkt beginnen.</source>
        <translation>The name &quot;%1&quot; is no list name: lists are kept in the lists folder, and their names must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot; and must not begin with a dot.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Gif-Dateien|*.gif|JPEG-Dateien|*.jpg|Alle Dateien|*.*</source>
        <translation>GIF files|*.gif|JPEG files|*.jpg|All files|*.*</translation>
    </message>
    <message>
        <source>Bild wählen</source>
        <translation>Choose picture</translation>
    </message>
</context>
<context>
    <name>PreviewPage</name>
    <message>
        <source>Vorschau und Test des Formulars</source>
        <translation>Preview and test of the form</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Meldung über Offlinezustand ausgeben</source>
        <translation>Report when offline</translation>
    </message>
    <message>
        <source>Fehlerseite anzeigen, wenn Daten fehlen</source>
        <translation>Show the error page when data are missing</translation>
    </message>
    <message>
        <source>Information zum Fehlerstatus anzeigen</source>
        <translation>Show information on the error status</translation>
    </message>
    <message>
        <source>interne Vorschau</source>
        <translation>internal preview</translation>
    </message>
    <message>
        <source>externe Vorschau</source>
        <translation>external preview</translation>
    </message>
    <message>
        <source>Vorschau in Browser</source>
        <translation>Preview in browser</translation>
    </message>
    <message>
        <source>Formularfelder verschieben</source>
        <translation>Move form fields</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Status der Formularprüfung</source>
        <translation>Status of the form check</translation>
    </message>
    <message>
        <source>Layout der Seite:</source>
        <translation>Page layout:</translation>
    </message>
    <message>
        <source>Wie die Felder auf der Seite stehen: in einer Tabelle untereinander, oder dort, wo Sie sie mit „Formularfelder verschieben“ hingesetzt haben. Vorschau und alle Exporte zeigen dieses Layout; es wird mit dem Projekt gespeichert.</source>
        <translation>How the fields stand on the page: one below the other in a table, or where you placed them with “Move form fields”. The preview and every export show this layout; it is saved with the project.</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Frei positioniert</source>
        <translation>Freely positioned</translation>
    </message>
</context>
<context>
    <name>Publish</name>
    <message>
        <source>Selbsttest, %1: %2</source>
        <translation>Self-test, %1: %2</translation>
    </message>
    <message>
        <source>Die Seite %1 ist nicht erreichbar (%2). Prüfen Sie die Adresse des Ordners im Web.</source>
        <translation>The page %1 cannot be reached (%2). Check the folder&apos;s address on the web.</translation>
    </message>
    <message>
        <source>Die Seite %1 antwortet mit dem Status %2 statt 200: Die Adresse des Ordners im Web passt nicht zu dem Ordner auf dem Server.</source>
        <translation>The page %1 answers with status %2 instead of 200: the folder&apos;s address on the web does not match the folder on the server.</translation>
    </message>
    <message>
        <source>Unter %1 steht nicht die eben hochgeladene Seite: Die Adresse im Web zeigt auf einen anderen Ordner, oder ein Zwischenspeicher Ihres Anbieters liefert noch die alte Seite.</source>
        <translation>%1 is not the page just uploaded: the address on the web points to another folder, or a cache of your provider still delivers the old page.</translation>
    </message>
    <message>
        <source>Der Webserver liefert die Seite als %1 aus, sie ist aber in %2 geschrieben: Umlaute erscheinen falsch. Laden Sie die Datei .htaccess mit hoch, oder stellen Sie den Zeichensatz bei Ihrem Anbieter auf %2.</source>
        <translation>The web server delivers the page as %1, but it is written in %2: umlauts appear wrong. Upload the file .htaccess too, or set the character set to %2 with your provider.</translation>
    </message>
    <message>
        <source>Die Seite %1 ist online (Zeichensatz %2).</source>
        <translation>The page %1 is online (character set %2).</translation>
    </message>
    <message>
        <source>Der Formmailer ist nicht erreichbar (%1).</source>
        <translation>The form mailer cannot be reached (%1).</translation>
    </message>
    <message>
        <source>Der Webserver führt PHP nicht aus, er zeigt die Datei formmailer.php als Text: Schalten Sie PHP für Ihren Webspace ein (im Kundenbereich Ihres Anbieters).</source>
        <translation>The web server does not run PHP, it shows the file formmailer.php as text: switch PHP on for your web space (in your provider&apos;s customer area).</translation>
    </message>
    <message>
        <source>Der Formmailer antwortet mit dem Status %1 statt 200: Der Selbsttest unten sagt meist, was fehlt; sonst fragen Sie Ihren Anbieter, ob PHP-Skripte in diesem Ordner laufen.</source>
        <translation>The form mailer answers with status %1 instead of 200: the self-test below usually says what is missing; otherwise ask your provider whether PHP scripts run in this folder.</translation>
    </message>
    <message>
        <source>Der Formmailer läuft.</source>
        <translation>The form mailer runs.</translation>
    </message>
    <message>
        <source>Das Captcha zeichnet ein Bild.</source>
        <translation>The captcha draws a picture.</translation>
    </message>
    <message>
        <source>Das Captcha zeichnet kein Bild (Status %1): Meist fehlt PHP die Erweiterung GD; der Selbsttest sagt es, sonst fragen Sie Ihren Anbieter danach.</source>
        <translation>The captcha draws no picture (status %1): usually PHP lacks the GD extension; the self-test says so, otherwise ask your provider for it.</translation>
    </message>
    <message>
        <source>Der Selbsttest (pruefen.php) antwortet nicht (%1): Laden Sie das Formular noch einmal hoch.</source>
        <translation>The self-test (pruefen.php) does not answer (%1): upload the form again.</translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation>status %1</translation>
    </message>
    <message>
        <source>Der Selbsttest (pruefen.php) zeigt nichts an: Laden Sie das Formular noch einmal hoch.</source>
        <translation>The self-test (pruefen.php) shows nothing: upload the form again.</translation>
    </message>
    <message>
        <source>Die Verbindung konnte nicht aufgebaut werden.</source>
        <translation>The connection could not be made.</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>certificate</translation>
    </message>
    <message>
        <source>SSH-Schlüssel</source>
        <translation>SSH key</translation>
    </message>
    <message>
        <source>Anmeldeordner</source>
        <translation>login folder</translation>
    </message>
    <message>
        <source>Der Server %1 zeigt einen anderen SSH-Schlüssel als beim letzten Mal; er wird erst verwendet, wenn Sie ihm vertrauen.</source>
        <translation>The server %1 shows another SSH key than last time; it is used only once you trust it.</translation>
    </message>
    <message>
        <source>Der Server %1 zeigt einen SSH-Schlüssel, dem Quorvant noch nicht vertraut; er wird erst verwendet, wenn Sie ihm vertrauen.</source>
        <translation>The server %1 shows an SSH key Quorvant does not trust yet; it is used only once you trust it.</translation>
    </message>
    <message>
        <source>Der Server %1 zeigt ein anderes Zertifikat als beim letzten Mal; es wird erst verwendet, wenn Sie ihm vertrauen.</source>
        <translation>The server %1 shows another certificate than last time; it is used only once you trust it.</translation>
    </message>
    <message>
        <source>Der Server %1 zeigt ein Zertifikat, dem Quorvant noch nicht vertraut; es wird erst verwendet, wenn Sie ihm vertrauen.</source>
        <translation>The server %1 shows a certificate Quorvant does not trust yet; it is used only once you trust it.</translation>
    </message>
    <message>
        <source>Abgebrochen.</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>Der Server %1 hat die Anmeldung abgelehnt: Benutzername oder Passwort stimmt nicht.</source>
        <translation>The server %1 refused the login: the user name or password is wrong.</translation>
    </message>
    <message>
        <source>Auf dem Server %1 ist kein Platz mehr frei: der Speicherplatz Ihres Webspace ist voll.</source>
        <translation>The server %1 has no space left: your web space is full.</translation>
    </message>
    <message>
        <source>Den Server %1 gibt es nicht: der Name ist unbekannt.</source>
        <translation>There is no server %1: the name is unknown.</translation>
    </message>
    <message>
        <source>Der Server %1 nimmt auf Port %2 keine Verbindung an.</source>
        <translation>The server %1 takes no connection on port %2.</translation>
    </message>
    <message>
        <source>Der Server %1 bietet keine Verschlüsselung (TLS) an; fragen Sie Ihren Anbieter nach SFTP oder FTP mit TLS.</source>
        <translation>The server %1 offers no encryption (TLS); ask your provider for SFTP or FTP with TLS.</translation>
    </message>
    <message>
        <source>Der Server %1 antwortet nicht mehr.</source>
        <translation>The server %1 no longer answers.</translation>
    </message>
    <message>
        <source>Der Ordner %1 auf dem Server %2 lässt sich nicht öffnen: er fehlt, oder Ihr Zugang darf ihn nicht öffnen.</source>
        <translation>The folder %1 on the server %2 cannot be opened: it is missing, or your account may not open it.</translation>
    </message>
    <message>
        <source>Der Server %1 lässt im Ordner %2 nicht schreiben.</source>
        <translation>The server %1 does not allow writing in the folder %2.</translation>
    </message>
    <message>
        <source>Die verschlüsselte Verbindung zum Server %1 kam nicht zustande.</source>
        <translation>The encrypted connection to the server %1 could not be made.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server %1 ist abgebrochen (%2).</source>
        <translation>The connection to the server %1 broke off (%2).</translation>
    </message>
    <message>
        <source>Die Datei %1 auf dem Server ist zu groß.</source>
        <translation>The file %1 on the server is too large.</translation>
    </message>
    <message>
        <source>Der Dateiname &quot;%1&quot; enthält ein Steuerzeichen; nichts wurde hochgeladen.</source>
        <translation>The file name &quot;%1&quot; contains a control character; nothing was uploaded.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist auf dem Server %2 nicht vollständig angekommen.</source>
        <translation>The file %1 did not arrive complete on the server %2.</translation>
    </message>
</context>
<context>
    <name>PublishDialog</name>
    <message>
        <source>Veröffentlichen</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Quorvant lädt das Formular mit dem Formmailer in einen Ordner Ihres Webspace und prüft dann, ob es dort funktioniert.</source>
        <translation>Quorvant uploads the form with the form mailer into a folder of your web space and then checks that it works there.</translation>
    </message>
    <message>
        <source>Verbindung zum Webspace</source>
        <translation>Connection to the web space</translation>
    </message>
    <message>
        <source>&amp;Art:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTP mit TLS (FTPS)</source>
        <translation>FTP with TLS (FTPS)</translation>
    </message>
    <message>
        <source>SFTP</source>
        <translation>SFTP</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>ftp.tischlerei-brandt.de</source>
        <translation>ftp.tischlerei-brandt.de</translation>
    </message>
    <message>
        <source>&amp;Benutzer:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>&amp;Passwort:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Ordner auf dem Server:</source>
        <translation>&amp;Folder on the server:</translation>
    </message>
    <message>
        <source>kontakt</source>
        <translation>kontakt</translation>
    </message>
    <message>
        <source>Der Ordner, ausgehend vom Ordner nach der Anmeldung; mit / am Anfang vom obersten Ordner des Servers</source>
        <translation>The folder, starting from the folder after logging in; with / at its start from the server&apos;s top folder</translation>
    </message>
    <message>
        <source>&amp;Durchsuchen...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Adresse im &amp;Web:</source>
        <translation>Address on the &amp;web:</translation>
    </message>
    <message>
        <source>https://www.tischlerei-brandt.de/kontakt/</source>
        <translation>https://www.tischlerei-brandt.de/kontakt/</translation>
    </message>
    <message>
        <source>Die Adresse, unter der Besucher diesen Ordner im Browser öffnen</source>
        <translation>The address at which visitors open this folder in their browser</translation>
    </message>
    <message>
        <source>Prüft Anmeldung und Ordner, ohne etwas zu schreiben</source>
        <translation>Checks the login and the folder without writing anything</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Live testen</source>
        <translation>Test &amp;live</translation>
    </message>
    <message>
        <source>Prüft das Formular auf Ihrem Webspace noch einmal, ohne hochzuladen</source>
        <translation>Checks the form on your web space again, without uploading</translation>
    </message>
    <message>
        <source>&amp;Veröffentlichen</source>
        <translation>Publis&amp;h</translation>
    </message>
    <message>
        <source>Po&amp;rt:</source>
        <translation>Po&amp;rt:</translation>
    </message>
    <message>
        <source>Verbindung &amp;testen</source>
        <translation>&amp;Test connection</translation>
    </message>
    <message>
        <source>Nach dem Hochladen eine Test&amp;nachricht an die Empfänger senden</source>
        <translation>After uploading, send a test &amp;message to the recipients</translation>
    </message>
    <message>
        <source>Abbr&amp;echen</source>
        <translation>Canc&amp;el</translation>
    </message>
    <message>
        <source>Schl&amp;ießen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>RemoteFolderDialog</name>
    <message>
        <source>Ordner auf dem Server wählen</source>
        <translation>Choose the folder on the server</translation>
    </message>
    <message>
        <source>&amp;Übergeordneter Ordner</source>
        <translation>&amp;Parent folder</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folders</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Vorgaben wählen</source>
        <translation>Select preferences</translation>
    </message>
    <message>
        <source>Wichtige Formularinformationen</source>
        <translation>Important form information</translation>
    </message>
    <message>
        <source>E-Mail-Adresse des Empfängers</source>
        <translation>E-mail address of the recipient</translation>
    </message>
    <message>
        <source>E-Mail-Adresse des Empfängers 2</source>
        <translation>E-mail address of recipient 2</translation>
    </message>
    <message>
        <source>Betreff:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>URL der Danke- oder Folgeseite:</source>
        <translation>URL of the thank-you or follow-up page:</translation>
    </message>
    <message>
        <source>CGI-Feldnamen</source>
        <translation>CGI field names</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Folgeseite</source>
        <translation>Follow-up page</translation>
    </message>
    <message>
        <source>Formularname</source>
        <translation>Form name</translation>
    </message>
    <message>
        <source>Formularverarbeitung per</source>
        <translation>Process the form by</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Senderinfos</source>
        <translation>Sender information</translation>
    </message>
    <message>
        <source>fixierter Absender</source>
        <translation>fixed sender</translation>
    </message>
    <message>
        <source>dynamischer Absender</source>
        <translation>dynamic sender</translation>
    </message>
    <message>
        <source>E-Mail-Adresse des Absenders</source>
        <translation>E-mail address of the sender</translation>
    </message>
    <message>
        <source>generiert aus Formularfeld</source>
        <translation>taken from a form field</translation>
    </message>
    <message>
        <source>Buttons verwenden</source>
        <translation>Use buttons</translation>
    </message>
    <message>
        <source>Senden-Button</source>
        <translation>Send button</translation>
    </message>
    <message>
        <source>Beschriftung des Senden-Buttons</source>
        <translation>Caption of the send button</translation>
    </message>
    <message>
        <source>Löschen-Button</source>
        <translation>Reset button</translation>
    </message>
    <message>
        <source>Beschriftung des Löschen-Buttons</source>
        <translation>Caption of the reset button</translation>
    </message>
    <message>
        <source>Drucken-Button</source>
        <translation>Print button</translation>
    </message>
    <message>
        <source>Beschriftung des Drucken-Buttons</source>
        <translation>Caption of the print button</translation>
    </message>
    <message>
        <source>Zeichenzähler</source>
        <translation>Character counter</translation>
    </message>
    <message>
        <source>Folgenden Text anhängen</source>
        <translation>Append this text</translation>
    </message>
    <message>
        <source>Script-Adressen</source>
        <translation>Script addresses</translation>
    </message>
    <message>
        <source>URL des FormMailer-Scriptes:</source>
        <translation>URL of the FormMailer script:</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>FormMailer verwalten</source>
        <translation>Manage FormMailers</translation>
    </message>
    <message>
        <source>URL des Captcha-Scriptes:</source>
        <translation>URL of the captcha script:</translation>
    </message>
    <message>
        <source>Captcha-Pfade verwalten</source>
        <translation>Manage captcha paths</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopie an Absender</source>
        <translation>Copy to the sender</translation>
    </message>
    <message>
        <source>Verwende CSS aus</source>
        <translation>Use CSS from</translation>
    </message>
    <message>
        <source>Dialoge</source>
        <translation>Dialogs</translation>
    </message>
    <message>
        <source>CSS-Code</source>
        <translation>CSS code</translation>
    </message>
    <message>
        <source>CSS-Datei</source>
        <translation>CSS file</translation>
    </message>
    <message>
        <source>Button editieren</source>
        <translation>Edit buttons</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CSS-Style</source>
        <translation>CSS style</translation>
    </message>
    <message>
        <source>Stil</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbe wählen</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>HG-Farbe</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Bilder für Buttons benutzen</source>
        <translation>Use pictures for buttons</translation>
    </message>
    <message>
        <source>Bildpfad für das Hintergrundbild</source>
        <translation>Path of the background picture</translation>
    </message>
    <message>
        <source>Hintergrundbild wählen</source>
        <translation>Choose background picture</translation>
    </message>
    <message>
        <source>Hintergrundbild entfernen</source>
        <translation>Remove background picture</translation>
    </message>
    <message>
        <source>Felder editieren</source>
        <translation>Edit fields</translation>
    </message>
    <message>
        <source>Schriftart</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Generierten Code übernehmen</source>
        <translation>Take the generated code</translation>
    </message>
    <message>
        <source>Generierten CSS-Code übernehmen</source>
        <translation>Takes the generated CSS code</translation>
    </message>
    <message>
        <source>Vorlage laden</source>
        <translation>Load template</translation>
    </message>
    <message>
        <source>CSS-Vorlage laden</source>
        <translation>Loads the CSS template</translation>
    </message>
    <message>
        <source>CSS-Datei wählen</source>
        <translation>Choose CSS file</translation>
    </message>
    <message>
        <source>CSS-Datei entfernen</source>
        <translation>Remove CSS file</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Barrierefreie und mobile Ausgabe</source>
        <translation>Accessible and mobile output</translation>
    </message>
    <message>
        <source>Die Seite bekommt Dokumenttyp, Sprache, Beschriftungen für jedes Feld, Kennzeichen für Pflichtfelder und eine Darstellung für schmale Bildschirme (Handys).</source>
        <translation>The page gets a document type, a language, a label for every field, marks for required fields and a layout for narrow screens (phones).</translation>
    </message>
    <message>
        <source>Zeichensatz der Seite</source>
        <translation>Character set of the page</translation>
    </message>
    <message>
        <source>UTF-8, wenn der Webserver die Seiten als UTF-8 ausliefert: sonst erscheinen Umlaute falsch.</source>
        <translation>UTF-8 when the web server delivers the pages as UTF-8: otherwise umlauts and other special characters appear garbled.</translation>
    </message>
    <message>
        <source>Name des Formulars</source>
        <translation>Name of the form</translation>
    </message>
    <message>
        <source>Empfänger-E-Mail-Adressen verwalten</source>
        <translation>Manage the recipient e-mail addresses</translation>
    </message>
    <message>
        <source>E-Mail-Format</source>
        <translation>E-mail format</translation>
    </message>
    <message>
        <source>Einheit der Rahmenstärke der Buttons</source>
        <translation>Unit of the border width of the buttons</translation>
    </message>
    <message>
        <source>Einheit der Buttonbreite</source>
        <translation>Unit of the button width</translation>
    </message>
    <message>
        <source>Einheit der Rahmenstärke der Felder</source>
        <translation>Unit of the border width of the fields</translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Einheit der Schriftgröße der Felder</source>
        <translation>Unit of the font size of the fields</translation>
    </message>
    <message>
        <source>Einheit der Feldbreite</source>
        <translation>Unit of the field width</translation>
    </message>
    <message>
        <source>Inhalt der CSS-Datei</source>
        <translation>Content of the CSS file</translation>
    </message>
    <message>
        <source>Spamschutz ist an: Ein Feld, das nur Programme ausfüllen, und die Zeit seit dem Laden der Seite halten Spam fern, ohne dass Besucher ein Rätsel lösen; ein Captcha ist nur ein zusätzlicher Schutz.</source>
        <translation>Spam protection is on: a field only programs fill in and the time since the page was loaded keep spam out without visitors solving a puzzle; a captcha is only an extra safeguard.</translation>
    </message>
    <message>
        <source>Eigenes CGI-Skript</source>
        <translation>Own CGI script</translation>
    </message>
    <message>
        <source>PHP-Formmailer bei Velmora</source>
        <translation>PHP form mailer at Velmora</translation>
    </message>
    <message>
        <source>PHP-Formmailer auf Ihrem Webspace</source>
        <translation>PHP form mailer on your web space</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
</context>
<context>
    <name>SourcePage</name>
    <message>
        <source>Quelltext ansehen</source>
        <translation>View source code</translation>
    </message>
    <message>
        <source>Eigene Quelltexte anzeigen</source>
        <translation>Show own source code</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>HTML-Datei öffnen...</source>
        <translation>Open HTML file...</translation>
    </message>
    <message>
        <source>Quelltexte einbinden</source>
        <translation>Include source code</translation>
    </message>
    <message>
        <source>Auto-Update</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>Body vor dem Formular</source>
        <translation>Body before the form</translation>
    </message>
    <message>
        <source>Body nach dem Formular</source>
        <translation>Body after the form</translation>
    </message>
    <message>
        <source>Eigener Quelltext im Head</source>
        <translation>Own source code in the head</translation>
    </message>
    <message>
        <source>Eigener Quelltext vor dem Formular</source>
        <translation>Own source code before the form</translation>
    </message>
    <message>
        <source>Eigener Quelltext nach dem Formular</source>
        <translation>Own source code after the form</translation>
    </message>
    <message>
        <source>Quelltext der Seite</source>
        <translation>Source code of the page</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Hauptfenster wird erzeugt</source>
        <translation>Creating the main window</translation>
    </message>
    <message>
        <source>Permanenter Preview wird erzeugt</source>
        <translation>Creating the permanent preview</translation>
    </message>
    <message>
        <source>Captcha-Lists wird erzeugt</source>
        <translation>Creating the captcha list</translation>
    </message>
    <message>
        <source>Exportfenster wird erzeugt</source>
        <translation>Creating the export window</translation>
    </message>
    <message>
        <source>Verschiebefenster wird erzeugt...Bitte warten</source>
        <translation>Creating the positioning window... please wait</translation>
    </message>
    <message>
        <source>ext. Preview wird erzeugt</source>
        <translation>Creating the ext. preview</translation>
    </message>
    <message>
        <source>FormMailer-Lists wird erzeugt</source>
        <translation>Creating the FormMailer list</translation>
    </message>
    <message>
        <source>Menu-Lists wird erzeugt</source>
        <translation>Creating the menu lists</translation>
    </message>
    <message>
        <source>Aboutbox wird erzeugt</source>
        <translation>Creating the about box</translation>
    </message>
    <message>
        <source>Formularfeldgenerator wird erzeugt</source>
        <translation>Creating the form field editor</translation>
    </message>
    <message>
        <source>E-Mail-Lists wird erzeugt</source>
        <translation>Creating the e-mail list</translation>
    </message>
</context>
<context>
    <name>StartupSplash</name>
    <message>
        <source>Kontaktformulare ohne HTML</source>
        <translation>Contact forms without HTML</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Achtung, Sie haben kein Captcha im Formular platziert!</source>
        <translation>Attention, you didn&apos;t add a captcha to the form!</translation>
    </message>
    <message>
        <source>Bitte fügen Sie dem Formular ein Captcha hinzu!</source>
        <translation>Please add a captcha to the form!</translation>
    </message>
    <message>
        <source>Der Formmailer von Velmora verarbeitet ausschließlich Formular, die ein Captcha beinhalten.</source>
        <translation>The Formmailer of Velmora is only forwarding contents of forms with a captcha.</translation>
    </message>
</context>
<context>
    <name>TestSubmission</name>
    <message>
        <source>PHP ist nicht installiert; der Testversand braucht es. Installieren Sie die Debian-Pakete %1 (sudo apt-get install %1).</source>
        <translation>PHP is not installed; the test submission needs it. Install the Debian packages %1 (sudo apt-get install %1).</translation>
    </message>
    <message>
        <source>PHP (%1) läuft nicht. Installieren Sie die Debian-Pakete %2 (sudo apt-get install %2).</source>
        <translation>PHP (%1) does not run. Install the Debian packages %2 (sudo apt-get install %2).</translation>
    </message>
    <message>
        <source>PHP fehlt eine Erweiterung, die der Formmailer braucht. Installieren Sie %1 (sudo apt-get install %1).</source>
        <translation>PHP lacks an extension the form mailer needs. Install %1 (sudo apt-get install %1).</translation>
    </message>
    <message>
        <source>PHP (%1) kann nicht gestartet werden.</source>
        <translation>PHP (%1) cannot be started.</translation>
    </message>
    <message>
        <source>Der Testserver (PHP) startet auf keinem freien Port von 127.0.0.1%1.</source>
        <translation>The test server (PHP) does not start on any free port of 127.0.0.1%1.</translation>
    </message>
    <message>
        <source>Der Testversand kann keine Verbindung aufbauen.</source>
        <translation>The test submission cannot open a connection.</translation>
    </message>
    <message>
        <source>Der Testserver liefert die Seite nicht (%1).</source>
        <translation>The test server does not deliver the page (%1).</translation>
    </message>
    <message>
        <source>Die Seite hat kein Formular.</source>
        <translation>The page has no form.</translation>
    </message>
    <message>
        <source>Das Formular hat kein Feld „%1“, das Besucher ausfüllen.</source>
        <translation>The form has no field “%1” that visitors fill in.</translation>
    </message>
    <message>
        <source>Das Formular hat kein Dateifeld „%1“.</source>
        <translation>The form has no file field “%1”.</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gelesen werden.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>„%1“ nimmt nur einen Eintrag.</source>
        <translation>“%1” takes one entry only.</translation>
    </message>
    <message>
        <source>„%1“ hat keinen Eintrag „%2“; die Einträge: %3.</source>
        <translation>“%1” has no entry “%2”; the entries: %3.</translation>
    </message>
    <message>
        <source>„%1“ hat keine Wahl „%2“; die Wahlen: %3.</source>
        <translation>“%1” has no choice “%2”; the choices: %3.</translation>
    </message>
    <message>
        <source>Das Captcha zeichnet kein Bild (%1).</source>
        <translation>The captcha draws no picture (%1).</translation>
    </message>
    <message>
        <source>Der Testserver hat keinen Sicherheitscode gezogen.</source>
        <translation>The test server drew no security code.</translation>
    </message>
    <message>
        <source>Der Formmailer antwortet nicht (%1).</source>
        <translation>The form mailer does not answer (%1).</translation>
    </message>
    <message>
        <source>Der Formmailer antwortet mit dem Status %1.</source>
        <translation>The form mailer answers with status %1.</translation>
    </message>
    <message>
        <source>Der Formmailer meldet das Formular als gesendet, hat aber keine E-Mail übergeben.</source>
        <translation>The form mailer reports the form as sent but handed over no e-mail.</translation>
    </message>
</context>
<context>
    <name>TestSubmissionDialog</name>
    <message>
        <source>Testversand</source>
        <translation>Test submission</translation>
    </message>
    <message>
        <source>Füllen Sie das Formular links aus und senden Sie es ab, wie es ein Besucher tut. Es läuft hier auf Ihrem Rechner mit demselben Formmailer, der auf Ihren Webspace kommt; keine E-Mail verlässt den Rechner. Rechts erscheint die E-Mail, wie sie ankommt.</source>
        <translation>Fill in the form on the left and send it as a visitor does. It runs here on your computer with the same form mailer that goes onto your web space; no e-mail leaves the computer. The e-mail appears on the right as it arrives.</translation>
    </message>
    <message>
        <source>Seite des Besuchers</source>
        <translation>Visitor&apos;s page</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Zur vorigen Seite, wie mit dem Zurück-Knopf des Browsers</source>
        <translation>To the previous page, as with the browser&apos;s back button</translation>
    </message>
    <message>
        <source>Formular neu &amp;laden</source>
        <translation>&amp;Reload form</translation>
    </message>
    <message>
        <source>Das Formular leer neu laden, wie ein neuer Besucher es sieht</source>
        <translation>Load the form again, empty, as a new visitor sees it</translation>
    </message>
    <message>
        <source>Antwortseite:</source>
        <translation>Answer page:</translation>
    </message>
    <message>
        <source>noch nicht gesendet</source>
        <translation>not sent yet</translation>
    </message>
    <message>
        <source>Angekommene E-Mail</source>
        <translation>E-mail as it arrived</translation>
    </message>
    <message>
        <source>Noch keine E-Mail angekommen. Senden Sie das Formular ab.</source>
        <translation>No e-mail has arrived yet. Send the form.</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>&amp;E-mail:</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Antwort an:</source>
        <translation>Reply to:</translation>
    </message>
    <message>
        <source>An:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Betreff:</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Die E-Mail hat keinen HTML-Teil (Format „Text“ in den Einstellungen).</source>
        <translation>The e-mail has no HTML part (format “Text” in the settings).</translation>
    </message>
    <message>
        <source>Quelltext</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Anhänge:</source>
        <translation>Attachments:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Formular &amp;aktualisieren</source>
        <translation>&amp;Update form</translation>
    </message>
    <message>
        <source>Das Formular mit Ihren letzten Änderungen neu aufsetzen; die E-Mails dieses Tests werden verworfen</source>
        <translation>Set the form up again with your latest changes; the e-mails of this test are discarded</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Tmenu_list</name>
    <message>
        <source>Bitte geben Sie einen Namen für die neue Liste ein.</source>
        <translation>Please insert a name for the new list.</translation>
    </message>
    <message>
        <source>Abfrage</source>
        <translation>Request</translation>
    </message>
</context>
<context>
    <name>Tnew_field</name>
    <message>
        <source>Bitte wählen Sie einen Feldtyp!</source>
        <translation>Please select a field type</translation>
    </message>
    <message>
        <source>Bitte geben Sie einen Namen für dieses Feld ein!</source>
        <translation>Please insert a valid name for this field!</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Sie dürfen maximal 200 Zeichen hier eintragen. Wenn Sie mehr als 200 Zeichen benötigen können Sie vorgefertigte Listen als Datei hinzufügen, indem Sie aus der Combobox eine der vorhandenen Listen auswählen.</source>
        <translation>It&apos;s not allowed to use more than 200 characters. If you need more than 200, you should create a template list and add it with the combo box.</translation>
    </message>
</context>
<context>
    <name>quorvant::AboutBox</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kontaktformulare für Ihre Homepage, ohne HTML zu schreiben.</source>
        <translation>Contact forms for your homepage without writing HTML.</translation>
    </message>
</context>
<context>
    <name>quorvant::AddressListDialog</name>
    <message>
        <source>FormMailer-Liste</source>
        <translation>FormMail list</translation>
    </message>
    <message>
        <source>Neuer URL-Pfad zu einem FormMailer-Script</source>
        <translation>New URL path of a FormMailer script</translation>
    </message>
    <message>
        <source>Vorhandene Scriptpfade</source>
        <translation>Script paths</translation>
    </message>
    <message>
        <source>CaptchaScript-Liste</source>
        <translation>Captcha script list</translation>
    </message>
    <message>
        <source>Neuer URL-Pfad zu einem Captcha-Script</source>
        <translation>New URL path of a captcha script</translation>
    </message>
    <message>
        <source>E-Mail-Adressverwaltung</source>
        <translation>E-mail address administration</translation>
    </message>
    <message>
        <source>Neue E-Mail-Adresse eintragen</source>
        <translation>Enter a new e-mail address</translation>
    </message>
    <message>
        <source>Vorhandene E-Mail-Adressen</source>
        <translation>E-mail addresses</translation>
    </message>
</context>
<context>
    <name>quorvant::BrowserPreview</name>
    <message>
        <source>Browservorschau</source>
        <translation>Browser preview</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quorvant::DesignerWindow</name>
    <message>
        <source>Positionen ändern</source>
        <translation>Change positions</translation>
    </message>
    <message>
        <source>Formularfläche</source>
        <translation>Form area</translation>
    </message>
    <message>
        <source>Die Pfeiltasten verschieben die gewählten Elemente, Umschalt und die Pfeiltasten ändern ihre Größe.</source>
        <translation>The arrow keys move the selected elements, Shift with the arrow keys changes their size.</translation>
    </message>
</context>
<context>
    <name>quorvant::DocumentController</name>
    <message>
        <source>Einstellung ändern</source>
        <translation>Change setting</translation>
    </message>
    <message>
        <source>Stilvorlage ändern</source>
        <translation>Change style sheet</translation>
    </message>
</context>
<context>
    <name>quorvant::ExportCommands</name>
    <message>
        <source>Html-Datei|*.html;*.htm</source>
        <translation>HTML file|*.html;*.htm</translation>
    </message>
    <message>
        <source>Exportieren als HTML-Datei – positioniertes Layout</source>
        <translation>Export as HTML file – positioned layout</translation>
    </message>
    <message>
        <source>Exportieren als HTML-Datei – Tabellen-Layout</source>
        <translation>Export as HTML file – table layout</translation>
    </message>
    <message>
        <source>Die Seite ist nach %1 exportiert, ihr Stylesheet aber nicht:</source>
        <translation>The page is exported to %1, but not its style sheet:</translation>
    </message>
    <message>
        <source>Seite im positionierten Layout exportiert nach %1</source>
        <translation>Page in positioned layout exported to %1</translation>
    </message>
    <message>
        <source>Seite im Tabellen-Layout exportiert nach %1</source>
        <translation>Page in table layout exported to %1</translation>
    </message>
    <message>
        <source>Ordner für den Formmailer wählen</source>
        <translation>Choose a folder for the form mailer</translation>
    </message>
    <message>
        <source>Im Ordner %1 gibt es schon Dateien des Formmailers (%2). Sollen sie ersetzt werden?</source>
        <translation>The folder %1 already holds files of the form mailer (%2). Replace them?</translation>
    </message>
    <message>
        <source>Im Ordner %1 liegt noch die Seite %2 aus einem früheren Export dieses Formmailers; das Formular heißt jetzt %3. Soll %2 gelöscht werden, damit nicht beide Seiten auf Ihren Webspace kommen?</source>
        <translation>The folder %1 still holds the page %2 from an earlier export of this form mailer; the form is now called %3. Delete %2 so that not both pages go onto your web space?</translation>
    </message>
    <message>
        <source>Als Adresse des Formmailers steht unter &quot;Einstellungen&quot; jetzt %1.</source>
        <translation>The address of the form mailer under &quot;Settings&quot; is now %1.</translation>
    </message>
    <message>
        <source>Als Adresse des Captcha-Bildes steht unter &quot;Einstellungen&quot; jetzt %1.</source>
        <translation>The address of the captcha picture under &quot;Settings&quot; is now %1.</translation>
    </message>
    <message>
        <source>Formmailer exportieren</source>
        <translation>Export form mailer</translation>
    </message>
    <message>
        <source>Der Formmailer ist exportiert nach %1:</source>
        <translation>The form mailer is exported to %1:</translation>
    </message>
    <message>
        <source>• %1: das Formular im positionierten Layout</source>
        <translation>• %1: the form in positioned layout</translation>
    </message>
    <message>
        <source>• %1: das Formular im Tabellen-Layout</source>
        <translation>• %1: the form in table layout</translation>
    </message>
    <message>
        <source>• %1: die Dankeseite, die Ihre Besucher nach dem Absenden sehen</source>
        <translation>• %1: the thank-you page your visitors see after sending</translation>
    </message>
    <message>
        <source>• formmailer.php, formmailer-lib.php, captcha.php, formmailer-config.php, PHPMailer/: der Formmailer, der Ihnen die Nachrichten sendet</source>
        <translation>• formmailer.php, formmailer-lib.php, captcha.php, formmailer-config.php, PHPMailer/: the form mailer that sends you the messages</translation>
    </message>
    <message>
        <source>• LIESMICH.txt: was beim Hochladen zu beachten ist</source>
        <translation>• LIESMICH.txt: what to mind when uploading</translation>
    </message>
    <message>
        <source>Die Seite %1 des früheren Exports ist gelöscht.</source>
        <translation>The page %1 of the earlier export is deleted.</translation>
    </message>
    <message>
        <source>Die Seite %1 des früheren Exports liegt noch im Ordner; laden Sie sie nicht mit hoch.</source>
        <translation>The page %1 of the earlier export is still in the folder; do not upload it.</translation>
    </message>
    <message>
        <source>Formmailer mit %1 nach %2 geschrieben</source>
        <translation>Form mailer with %1 written to %2</translation>
    </message>
    <message>
        <source>• pruefen.php: der Selbsttest, der zeigt, was Ihr Webspace bietet und was fehlt</source>
        <translation>• pruefen.php: the self-test, which shows what your web space offers and what it lacks</translation>
    </message>
    <message>
        <source>Die Datei .htaccess im Ordner ist Ihre eigene und bleibt, wie sie ist; sie nennt dem Webserver den Zeichensatz der Seite nicht.</source>
        <translation>The .htaccess file in the folder is your own and stays as it is; it does not tell the web server the page&apos;s character set.</translation>
    </message>
    <message>
        <source>Laden Sie den ganzen Ordner auf Ihren Webspace, auch die versteckte Datei .htaccess. Öffnen Sie dort zuerst den Selbsttest neben dem Formular:</source>
        <translation>Upload the whole folder to your web space, the hidden file .htaccess too. There, first open the self-test beside the form:</translation>
    </message>
    <message>
        <source>und dann %1.</source>
        <translation>and then %1.</translation>
    </message>
    <message>
        <source>• .htaccess, formmailer-daten/: der Zeichensatz der Seite für den Webserver; Zähler, Fehler und was der Spamschutz zurückhält</source>
        <translation>• .htaccess, formmailer-daten/: the page&apos;s character set for the web server; counts, failures and what spam protection holds back</translation>
    </message>
    <message>
        <source>Der Formmailer nimmt Formulare an, die an einen PHP-Formmailer gesendet werden. Soll das Formular auf &quot;PHP-Formmailer auf Ihrem Webspace&quot; umgestellt werden?</source>
        <translation>The form mailer takes forms that are sent to a PHP form mailer. Switch the form to &quot;PHP form mailer on your web space&quot;?</translation>
    </message>
    <message>
        <source>Das Formular wird jetzt an den Formmailer gesendet (&quot;PHP-Formmailer auf Ihrem Webspace&quot;).</source>
        <translation>The form is now sent to the form mailer (&quot;PHP form mailer on your web space&quot;).</translation>
    </message>
</context>
<context>
    <name>quorvant::ExportDialog</name>
    <message>
        <source>Formular-Export – positioniertes Layout</source>
        <translation>Form export – positioned layout</translation>
    </message>
    <message>
        <source>Formular-Export – Tabellen-Layout</source>
        <translation>Form export – table layout</translation>
    </message>
</context>
<context>
    <name>quorvant::FieldEditorDialog</name>
    <message>
        <source>Neues Feld</source>
        <translation>New field</translation>
    </message>
    <message>
        <source>Feld bearbeiten</source>
        <translation>Edit field</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>quorvant::FieldsPage</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Feld löschen</source>
        <translation>Delete field</translation>
    </message>
    <message>
        <source>Feld verschieben</source>
        <translation>Move field</translation>
    </message>
    <message>
        <source>Vorlage einfügen</source>
        <translation>Insert preset</translation>
    </message>
    <message>
        <source>Pflichtfeld</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Pflichtfeld: Ohne dieses Feld lässt sich das Formular nicht absenden.</source>
        <translation>Required: the form cannot be sent without this field.</translation>
    </message>
    <message>
        <source>Wollen Sie das Formularfeld &quot;%1&quot; wirklich löschen?</source>
        <translation>Do you really want to delete the form field &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>quorvant::FileCommands</name>
    <message>
        <source>unbenannt.qvt</source>
        <translation>untitled.qvt</translation>
    </message>
    <message>
        <source>Die Sicherungskopie ungespeicherter Änderungen ist kein vollständiges Projekt und wird nicht wiederhergestellt. Sie liegt jetzt unter &quot;%1&quot;.</source>
        <translation>The recovery copy of unsaved changes is no complete project and is not restored. It is now kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Quorvant wurde beim letzten Mal beendet, ohne dass die Änderungen an &quot;%1&quot; gespeichert wurden. Sollen die ungespeicherten Änderungen wiederhergestellt werden?</source>
        <translation>Last time Quorvant ended without saving the changes to &quot;%1&quot;. Shall the unsaved changes be restored?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Formulardatei (*.qvt)|*.qvt|Alle Dateien (*.*)|*.*</source>
        <translation>Form file (*.qvt)|*.qvt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Änderungen an &quot;%1&quot; speichern?</source>
        <translation>Save the changes to &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>quorvant::FontLists</name>
    <message>
        <source>Web-Schriften (bei fast jedem Besucher)</source>
        <translation>Web fonts (on nearly every visitor&apos;s computer)</translation>
    </message>
    <message>
        <source>Nur auf diesem Rechner installiert</source>
        <translation>Installed on this computer only</translation>
    </message>
    <message>
        <source>Nur auf diesem Rechner installiert: Besucher ohne diese Schrift sehen die Standardschrift ihres Browsers.</source>
        <translation>Installed on this computer only: visitors without this font see their browser&apos;s default font.</translation>
    </message>
    <message>
        <source>Die Seite nennt: %1. Der Browser nimmt die erste Schrift davon, die der Besucher hat.</source>
        <translation>The page names: %1. The browser takes the first of these fonts the visitor has.</translation>
    </message>
</context>
<context>
    <name>quorvant::MainWindow</name>
    <message>
        <source>Erzeugt neues Dokument</source>
        <translation>Makes a new document</translation>
    </message>
    <message>
        <source>Öffnet ein als QVT-Datei gespeichertes Formular</source>
        <translation>Opens a form saved as a QVT file</translation>
    </message>
    <message>
        <source>Speichert ein Formular als QVT-Datei ab</source>
        <translation>Saves the form as a QVT file</translation>
    </message>
    <message>
        <source>Speichert ein Formular als QVT-Datei unter anderem Namen ab</source>
        <translation>Saves the form as a QVT file under another name</translation>
    </message>
    <message>
        <source>Zeigt/Versteckt die permanente Sofortvorschau</source>
        <translation>Shows/hides the permanent instant preview</translation>
    </message>
    <message>
        <source>Öffnet den Positionierungs-Dialog, in dem Sie alle Formularfelder pixelgenau verschieben und platzieren können.</source>
        <translation>Opens the positioning dialog, where you can move and place every form field to the pixel.</translation>
    </message>
    <message>
        <source>Öffnet Dialog zur Verwaltung der FormMailer</source>
        <translation>Opens the dialog to manage the FormMailers</translation>
    </message>
    <message>
        <source>Öffnet Dialog zur Verwaltung der Captcha-Pfade</source>
        <translation>Opens the dialog to manage the captcha paths</translation>
    </message>
    <message>
        <source>Öffnet Dialog zur Verwaltung der Listeneinträge</source>
        <translation>Opens the dialog to manage the list entries</translation>
    </message>
    <message>
        <source>Öffnet die Homepage von Velmora</source>
        <translation>Opens the homepage of Velmora</translation>
    </message>
    <message>
        <source>Zeigt den Versions-Dialog an</source>
        <translation>Shows the version dialog</translation>
    </message>
    <message>
        <source>Öffnet die Hilfe</source>
        <translation>Opens the help</translation>
    </message>
    <message>
        <source>Beendet das Programm</source>
        <translation>Ends the program</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Formularfelder</source>
        <translation>Form fields</translation>
    </message>
    <message>
        <source>Quelltext</source>
        <translation>Source code</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Permanente Vorschau</source>
        <translation>Permanent preview</translation>
    </message>
    <message>
        <source>Formularfelder verschieben</source>
        <translation>Move form fields</translation>
    </message>
    <message>
        <source>Sie sind leider nicht mit dem Internet verbunden! Wollen Sie es trotzdem probieren?</source>
        <translation>Unfortunately you are not connected to the Internet! Do you want to try anyway?</translation>
    </message>
    <message>
        <source>Im Programmordner &quot;%1&quot; kann keine Sicherungskopie ungespeicherter Änderungen angelegt werden. Speichern Sie Ihre Arbeit regelmäßig.</source>
        <translation>No recovery copy of unsaved changes can be kept in the program folder &quot;%1&quot;. Save your work regularly.</translation>
    </message>
    <message>
        <source>Exportiert gewünschte Codefragmente in HTML</source>
        <translation>Exports chosen code fragments in HTML</translation>
    </message>
    <message>
        <source>Öffnet Dialog zur Verwaltung der Empfänger-E-Mail-Adressen</source>
        <translation>Opens the dialog to manage the recipient e-mail addresses</translation>
    </message>
    <message>
        <source>Kopiert HTML-Code des Formulars in die Zwischenablage</source>
        <translation>Copies the HTML code of the form to the clipboard</translation>
    </message>
    <message>
        <source>Meldung der Seite: %1</source>
        <translation>Message of the page: %1</translation>
    </message>
    <message>
        <source>Exportiert das Formular als HTML-Datei.

Der gehostete FormMailer nimmt nur Formulare mit Captcha an; der eigene FormMailer hält Spam auch ohne fern.</source>
        <translation>Exports the form as an HTML file.

The hosted form mailer takes only forms with a captcha; your own form mailer keeps spam out without one.</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>Rückgängig gemacht: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Wiederholt: %1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
<context>
    <name>quorvant::OptionListDialog</name>
    <message>
        <source>Übernimmt die Einträge als Auswahlliste des Formularfeldes</source>
        <translation>Takes the entries as the choices of the form field</translation>
    </message>
    <message>
        <source>Übernimmt die Einträge in ein Formularfeld, wenn die Listen aus dem Formularfeld-Editor geöffnet wurden</source>
        <translation>Takes the entries into a form field when the lists were opened from the form field editor</translation>
    </message>
    <message>
        <source>Wollen Sie die Liste %1 wirklich löschen?</source>
        <translation>Do you really want to delete the list %1?</translation>
    </message>
    <message>
        <source>Die Liste %1 gibt es schon. Wollen Sie sie ersetzen?</source>
        <translation>The list %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Die Einträge gehören noch zu keiner Liste. Wollen Sie sie als neue Liste speichern?</source>
        <translation>The entries don&apos;t belong to a list yet. Do you want to save them as a new list?</translation>
    </message>
    <message>
        <source>Die Einträge der Liste %1 sind nicht gespeichert. Wollen Sie sie speichern?</source>
        <translation>The entries of the list %1 are not saved. Do you want to save them?</translation>
    </message>
</context>
<context>
    <name>quorvant::PermanentPreview</name>
    <message>
        <source>Schließt diesen Dialog</source>
        <translation>Closes this dialog</translation>
    </message>
    <message>
        <source>Permanente Vorschau</source>
        <translation>Permanent preview</translation>
    </message>
</context>
<context>
    <name>quorvant::PreviewPresenter</name>
    <message>
        <source>Das Projekt verknüpft das Stylesheet &quot;%1&quot;, das außerhalb seines Ordners liegt. Die Vorschau kann es verwenden; die Seite kann dann lesen, was darin steht. Soll die Vorschau es verwenden?</source>
        <translation>The project links the style sheet &quot;%1&quot;, which lies outside its folder. The preview can use it; the page can then read what it holds. Should the preview use it?</translation>
    </message>
</context>
<context>
    <name>quorvant::PublishDialog</name>
    <message>
        <source>Wird abgebrochen...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Das Passwort kommt in den Schlüsselbund Ihres Desktops, nicht ins Projekt.</source>
        <translation>The password goes into your desktop&apos;s keyring, not into the project.</translation>
    </message>
    <message>
        <source>Auf diesem Desktop antwortet kein Schlüsselbund: Quorvant speichert das Passwort deshalb nirgends und fragt es jedes Mal.</source>
        <translation>No keyring answers on this desktop: Quorvant therefore stores the password nowhere and asks for it each time.</translation>
    </message>
    <message>
        <source>Bitte tragen Sie den Server ein, den Ihr Anbieter für FTP oder SFTP nennt.</source>
        <translation>Please enter the server your provider names for FTP or SFTP.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Name eines Servers: bitte nur den Namen, ohne ftp:// und ohne Ordner.</source>
        <translation>&quot;%1&quot; is not the name of a server: please only the name, without ftp:// and without a folder.</translation>
    </message>
    <message>
        <source>Bitte tragen Sie den Benutzernamen Ihres Zugangs ein.</source>
        <translation>Please enter the user name of your account.</translation>
    </message>
    <message>
        <source>Der Ordner auf dem Server darf kein &quot;..&quot; und keine Steuerzeichen enthalten.</source>
        <translation>The folder on the server must not contain &quot;..&quot; or control characters.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Adresse im Web: sie beginnt mit https:// oder http:// und nennt den Ordner, etwa https://www.tischlerei-brandt.de/kontakt/.</source>
        <translation>&quot;%1&quot; is no address on the web: it starts with https:// or http:// and names the folder, such as https://www.tischlerei-brandt.de/kontakt/.</translation>
    </message>
    <message>
        <source>In Ordnung: </source>
        <translation>OK: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <source>Bitte tragen Sie das Passwort Ihres Zugangs ein.</source>
        <translation>Please enter the password of your account.</translation>
    </message>
    <message>
        <source>Fingerabdruck (SHA-256):</source>
        <translation>Fingerprint (SHA-256):</translation>
    </message>
    <message>
        <source>Ausgestellt für: %1</source>
        <translation>Issued to: %1</translation>
    </message>
    <message>
        <source>Vergleichen Sie ihn mit dem Fingerabdruck, den Ihr Anbieter nennt.</source>
        <translation>Compare it with the fingerprint your provider names.</translation>
    </message>
    <message>
        <source>Vertrauen Sie diesem Server?</source>
        <translation>Do you trust this server?</translation>
    </message>
    <message>
        <source>Abgebrochen; auf dem Server ist nichts geändert.</source>
        <translation>Cancelled; nothing was changed on the server.</translation>
    </message>
    <message>
        <source>Auf dem Server ist nichts geändert.</source>
        <translation>Nothing was changed on the server.</translation>
    </message>
    <message>
        <source>Verbindung wird geprüft...</source>
        <translation>Checking the connection...</translation>
    </message>
    <message>
        <source>nach der Anmeldung</source>
        <translation>after logging in</translation>
    </message>
    <message>
        <source>Die Anmeldung klappt. Den Ordner %1 gibt es noch nicht; &quot;Veröffentlichen&quot; legt ihn an.</source>
        <translation>The login works. The folder %1 does not exist yet; &quot;Publish&quot; creates it.</translation>
    </message>
    <message>
        <source>Die Anmeldung klappt, und der Ordner %1 lässt sich öffnen. Geschrieben wurde nichts.</source>
        <translation>The login works, and the folder %1 can be opened. Nothing was written.</translation>
    </message>
    <message>
        <source>Verbindung in Ordnung.</source>
        <translation>Connection OK.</translation>
    </message>
    <message>
        <source>Verbindung wird aufgebaut...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Bitte tragen Sie die Adresse im Web ein, unter der Besucher den Ordner öffnen, etwa https://www.tischlerei-brandt.de/kontakt/.</source>
        <translation>Please enter the address on the web at which visitors open the folder, such as https://www.tischlerei-brandt.de/kontakt/.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Das Formular ist hochgeladen: %1</source>
        <translation>The form is uploaded: %1</translation>
    </message>
    <message>
        <source>Die Datei .htaccess auf dem Server ist Ihre eigene und bleibt, wie sie ist.</source>
        <translation>The file .htaccess on the server is your own and stays as it is.</translation>
    </message>
    <message>
        <source>Hochgeladen; der Live-Test hat Probleme gefunden (rot markiert).</source>
        <translation>Uploaded; the live test found problems (marked red).</translation>
    </message>
    <message>
        <source>Veröffentlicht: Das Formular funktioniert unter %1.</source>
        <translation>Published: the form works at %1.</translation>
    </message>
    <message>
        <source>Das Formular wird hochgeladen...</source>
        <translation>Uploading the form...</translation>
    </message>
    <message>
        <source>Live-Test läuft...</source>
        <translation>Live test running...</translation>
    </message>
    <message>
        <source>Im Ordner auf dem Server liegt noch kein Formular von Quorvant (%1): veröffentlichen Sie es zuerst.</source>
        <translation>The folder on the server holds no form from Quorvant yet (%1): publish it first.</translation>
    </message>
    <message>
        <source>Der Live-Test hat Probleme gefunden (rot markiert).</source>
        <translation>The live test found problems (marked red).</translation>
    </message>
    <message>
        <source>Der Live-Test hat keine Probleme gefunden.</source>
        <translation>The live test found no problems.</translation>
    </message>
    <message>
        <source>Hat Ihr Anbieter Schlüssel oder Zertifikat gewechselt? Sonst gibt sich jemand anderes als Ihr Server aus: dann brechen Sie hier ab.</source>
        <translation>Has your provider changed the key or certificate? Otherwise someone else poses as your server: then stop here.</translation>
    </message>
</context>
<context>
    <name>quorvant::RemoteFolderDialog</name>
    <message>
        <source>Ordner nach der Anmeldung</source>
        <translation>Folder after logging in</translation>
    </message>
    <message>
        <source>Der Ordner wird gelesen...</source>
        <translation>Reading the folder...</translation>
    </message>
    <message>
        <source>Dieser Ordner hat keine Unterordner.</source>
        <translation>This folder has no subfolders.</translation>
    </message>
    <message>
        <source>Doppelklick öffnet einen Ordner.</source>
        <translation>A double click opens a folder.</translation>
    </message>
</context>
<context>
    <name>quorvant::SettingsBinder</name>
    <message>
        <source>Hier steht eine Zahl: bis zu sechs Ziffern, dazu höchstens zwei nach dem Punkt.</source>
        <translation>A number goes here: up to six digits, and at most two after a point.</translation>
    </message>
</context>
<context>
    <name>quorvant::SettingsPage</name>
    <message>
        <source>CSS-Datei (*.css)|*.css|Alle Dateien (*.*)|*.*</source>
        <translation>CSS file (*.css)|*.css|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Stilvorlage wählen</source>
        <translation>Choose style sheet</translation>
    </message>
    <message>
        <source>CSS-Datei öffnen</source>
        <translation>Open CSS file</translation>
    </message>
    <message>
        <source>Die Seite wird in Windows-1252 geschrieben. Ihre eigenen Texte zeigt sie in jeder Schrift richtig. Was Besucher an Zeichen außerhalb dieses Zeichensatzes eintippen (zum Beispiel polnische, griechische, kyrillische oder chinesische Buchstaben und Emojis), schickt der Browser als Zeichencodes wie &amp;#321; statt als Buchstaben; nur ein Formmailer, der sie zurückverwandelt (wie der mitgelieferte), macht daraus wieder Text. UTF-8 kennt alle Zeichen.</source>
        <translation>The page is written in Windows-1252. It shows your own texts correctly in any script. What visitors type outside this character set (for example Polish, Greek, Cyrillic or Chinese letters and emoji) is sent by the browser as character codes such as &amp;#321; instead of letters; only a form mailer that turns them back (like the one included) makes text of them again. UTF-8 holds every character.</translation>
    </message>
    <message>
        <source>Einstellung ändern</source>
        <translation>Change setting</translation>
    </message>
    <message>
        <source>Die E-Mails kommen von der Adresse des Absenders.</source>
        <translation>The e-mails come from the sender’s address.</translation>
    </message>
    <message>
        <source>Die E-Mails kommen von Ihrer eigenen Adresse (des Empfängers).</source>
        <translation>The e-mails come from your own address (the recipient’s).</translation>
    </message>
    <message>
        <source>Das Formular hat kein E-Mail-Feld: Eine Antwort ginge an diesen Absender, nicht an den Besucher. Legen Sie ein Feld „E-Mail“ an.</source>
        <translation>The form has no e-mail field: a reply would go to this sender, not to the visitor. Add an “E-Mail” field.</translation>
    </message>
    <message>
        <source>Antworten gehen an die Adresse, die der Besucher in „%1“ einträgt.</source>
        <translation>Replies go to the address the visitor enters in “%1”.</translation>
    </message>
    <message>
        <source>Die E-Mails kommen von der Adresse des Absenders; Antworten gehen dorthin.</source>
        <translation>The e-mails come from the sender’s address; replies go there.</translation>
    </message>
    <message>
        <source>Die E-Mails kommen von der Adresse, die der Besucher ins Feld „SenderMail“ einträgt; Antworten gehen an ihn.</source>
        <translation>The e-mails come from the address the visitor enters in the “SenderMail” field; replies go to the visitor.</translation>
    </message>
</context>
<context>
    <name>quorvant::SourcePage</name>
    <message>
        <source>HTML-Dateien|*.*htm*|Alle Dateien|*.*</source>
        <translation>HTML files|*.*htm*|All files|*.*</translation>
    </message>
    <message>
        <source>HTML-Datei öffnen</source>
        <translation>Open HTML file</translation>
    </message>
</context>
<context>
    <name>quorvant::TestSubmissionDialog</name>
    <message>
        <source>Ihr Formular wird %1 versendet; der Test zeigt es mit dem Formmailer, den „Formmailer exportieren“ dazu schreibt.</source>
        <translation>Your form is sent %1; the test shows it with the form mailer that “Export form mailer” writes for it.</translation>
    </message>
    <message>
        <source>mit dem E-Mail-Programm des Besuchers</source>
        <translation>with the visitor&apos;s mail program</translation>
    </message>
    <message>
        <source>an Ihr eigenes CGI-Skript</source>
        <translation>to your own CGI script</translation>
    </message>
    <message>
        <source>Die Seite meldet: %1</source>
        <translation>The page says: %1</translation>
    </message>
    <message>
        <source>noch nicht gesendet</source>
        <translation>not sent yet</translation>
    </message>
    <message>
        <source>Testserver: %1 (nur für dieses Fenster, bis es geschlossen wird)</source>
        <translation>Test server: %1 (for this window only, until it is closed)</translation>
    </message>
    <message>
        <source>%1. an %2: %3</source>
        <translation>%1. to %2: %3</translation>
    </message>
    <message>
        <source>(keine lesbare E-Mail)</source>
        <translation>(no readable e-mail)</translation>
    </message>
    <message>
        <source>(keine; Antworten gehen an den Absender)</source>
        <translation>(none; replies go to the sender)</translation>
    </message>
    <message>
        <source>Kopie: %1</source>
        <translation>Cc: %1</translation>
    </message>
    <message>
        <source>Blindkopie: %1</source>
        <translation>Bcc: %1</translation>
    </message>
    <message>
        <source>(nur HTML, siehe „HTML“)</source>
        <translation>(HTML only, see “HTML”)</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(without a name)</translation>
    </message>
    <message>
        <source>Anhänge: keine</source>
        <translation>Attachments: none</translation>
    </message>
    <message>
        <source>Anhänge:</source>
        <translation>Attachments:</translation>
    </message>
    <message>
        <source>Dankeseite „%1“ (%2)</source>
        <translation>Thank-you page “%1” (%2)</translation>
    </message>
    <message>
        <source>%1 kann nicht geladen werden</source>
        <translation>%1 cannot be loaded</translation>
    </message>
    <message>
        <source>Der Formmailer hat das Formular nicht angenommen: %1</source>
        <translation>The form mailer did not accept the form: %1</translation>
    </message>
    <message>
        <source>(leer: das Formular hat keine Felder, die etwas senden)</source>
        <translation>(empty: the form has no fields that send anything)</translation>
    </message>
    <message>
        <source>Dank des Formmailers „%1“</source>
        <translation>The form mailer&apos;s thanks “%1”</translation>
    </message>
</context>
</TS>
