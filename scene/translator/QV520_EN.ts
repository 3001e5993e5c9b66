<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Point %1: %2 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Measured %1 °C</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Measured temperature, point %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>At most 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>America</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantic</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indian Ocean</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacific</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Set the date and time</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>This date does not exist</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Network time: on</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Network time: off</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Time zone: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Time zone: choose the region</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Batches</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisers</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE data</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>References</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>The list is empty</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Delete all entries?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Reading set point</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Heating to %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Cooling to %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Ready, set %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Lever closed</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Lever open</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealing time</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>No seal yet</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Last seal: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Sealing temperature</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Sealing</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Time reached, open the lever</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Changing the temperature</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>New set point: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Piece count reached</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Scanned</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Tests due</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Seal check</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Ink test</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Lever switch defective</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Sealing time not kept</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Contact force out of limits</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperature out of tolerance</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Lever open, but force on the jaws. Heating off.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Contact force %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperature %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Jaws closed too long. Open the lever.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Jaws opened too early.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Jaws opened too late.</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Test now</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Units: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Units: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerance: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Standby: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Standby: off</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperature tolerance</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Screen saver after</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Test seal</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Batches</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisers</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE data</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>References</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Trace log</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Not logged in</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Seal check</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Ink test</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>in tolerance</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>out of tolerance</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Contact force</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealing time</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Sealing</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Close the lever</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Test seal good</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Is the test pouch good?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Not good</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Test seal failed</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Lock the machine?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Second bad test pouch in a row.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Do not lock</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Contact force %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperature %1, allowed above %2 to below %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Jaws closed too long. Open the lever.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Jaws opened too early.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Jaws opened too late.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Enter the serial number</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Trace log</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>To stick</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>The trace log is empty</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Trace log saved</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>The trace log is on the USB stick.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>The trace log could not be copied to the USB stick.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Delete the trace log?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>All %1 entries will be deleted.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>The name has 1 to 8 characters.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>The code has exactly 5 digits.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Code without full stop or space.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>This code is already in use.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>No users yet</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Edit user</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Code (5 digits)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrator: yes</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrator: no</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Delete user?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
