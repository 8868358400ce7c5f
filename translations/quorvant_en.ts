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
        <source>OnMouseOver:</source>
        <translation>OnMouseOver:</translation>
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
        <source>OnMouseOut:</source>
        <translation>OnMouseOut:</translation>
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
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Accept</translation>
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
        <source>Erlaubt sind nur A–Z, a–z, die Ziffern 0–7 und _ . @ (keine Umlaute, kein ß, keine Leerzeichen).</source>
        <translation>Only A–Z, a–z, the digits 0–7 and _ . @ are allowed (no umlauts, no ß, no spaces).</translation>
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
        <source>Mouse-over-Effekt benutzen</source>
        <translation>Use mouse-over effect</translation>
    </message>
    <message>
        <source>Mit leerem Eintrag „Bitte wählen“ beginnen</source>
        <translation>Start with an empty “Please choose” entry</translation>
    </message>
    <message>
        <source>Wer nichts wählt, sendet nichts; ist das Feld ein Pflichtfeld, muss der Besucher einen Eintrag wählen.</source>
        <translation>A visitor who chooses nothing sends nothing; if the field is required, the visitor must choose an entry.</translation>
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
        <source>Eingabefeld (Password)</source>
        <translation>Input field (password)</translation>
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
        <source>DropdownMenue</source>
        <translation>Drop-down menu</translation>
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
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>&amp;Englisch</source>
        <translation>&amp;English</translation>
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
        <source>eigenes_CGI</source>
        <translation>own CGI</translation>
    </message>
    <message>
        <source>php-FormMailer (gehosted by Velmora)</source>
        <translation>PHP FormMailer (hosted by Velmora)</translation>
    </message>
    <message>
        <source>php-FormMailer (selbst gehosted)</source>
        <translation>PHP FormMailer (self-hosted)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Html</source>
        <translation>HTML</translation>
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
        <source>Der Formmailer nimmt Formulare an, die an einen PHP-Formmailer gesendet werden. Soll das Formular auf &quot;php-FormMailer (selbst gehosted)&quot; umgestellt werden?</source>
        <translation>The form mailer takes forms that are sent to a PHP form mailer. Switch the form to &quot;PHP FormMailer (self-hosted)&quot;?</translation>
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
        <source>Das Formular wird jetzt an den Formmailer gesendet (&quot;php-FormMailer (selbst gehosted)&quot;).</source>
        <translation>The form is now sent to the form mailer (&quot;PHP FormMailer (self-hosted)&quot;).</translation>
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
    <message>
        <source>Formular &quot;%1&quot; speichern?</source>
        <translation>Save form &quot;%1&quot;?</translation>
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
        <source>Info</source>
        <translation>Info</translation>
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
        <source>Permanent-Vorschau</source>
        <translation>Permanent preview</translation>
    </message>
    <message>
        <source>Schließt diesen Dialog</source>
        <translation>Closes this dialog</translation>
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
</TS>
