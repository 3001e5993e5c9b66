<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punkt %1: %2 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Gemessen %1 °C</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Gemessene Temperatur, Punkt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Höchstens 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arktis</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantik</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indischer Ozean</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pazifik</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Datum und Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Dieses Datum gibt es nicht</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Netzzeit: an</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Netzzeit: aus</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Zeitzone: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Zeitzone: Region wählen</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Chargen</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatoren</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-Daten</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Die Liste ist leer</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Alle Einträge löschen?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Sollwert wird gelesen</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Heizt auf %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Kühlt auf %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Bereit, Soll %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Anpressdruck</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Hebel zu</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Hebel offen</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Siegelzeit</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Sollzeit</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Noch keine Siegelung</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Letzte Siegelung: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Siegeltemperatur</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Siegelung läuft</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Zeit erreicht, Hebel öffnen</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Temperatur wird geändert</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Neuer Sollwert: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Stückzahl erreicht</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Gescannt</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Prüfungen fällig</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Siegelprüfung</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintentest</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Hebelschalter defekt</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Siegelzeit nicht eingehalten</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Anpressdruck außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatur außerhalb der Toleranz</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Hebel offen, aber Druck auf den Backen. Heizung aus.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Anpressdruck %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Backen zu lange geschlossen. Hebel öffnen.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Backen zu früh geöffnet.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Backen zu spät geöffnet.</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Jetzt prüfen</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Einheiten: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Einheiten: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Toleranz: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Stand-by: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Stand-by: aus</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperaturtoleranz</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Bildschirmschoner nach</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testsiegelung</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Chargen</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatoren</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-Daten</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenzen</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Nicht angemeldet</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Siegelprüfung</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Tintentest</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>in Toleranz</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>außer Toleranz</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Anpressdruck</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Siegelzeit</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Siegelt</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Hebel schließen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testsiegelung in Ordnung</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Ist der Testbeutel in Ordnung?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Nicht in Ordnung</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testsiegelung fehlerhaft</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Maschine sperren?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Zweiter fehlerhafter Testbeutel in Folge.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Nicht sperren</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Anpressdruck %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, erlaubt über %2 bis unter %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Backen zu lange geschlossen. Hebel öffnen.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Backen zu früh geöffnet.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Backen zu spät geöffnet.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Seriennummer eingeben</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Auf Stick</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Das Protokoll ist leer</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Protokoll gespeichert</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Das Protokoll liegt auf dem USB-Stick.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Protokoll löschen?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Alle %1 Einträge werden gelöscht.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Der Name hat 1 bis 8 Zeichen.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Der Code hat genau 5 Ziffern.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Code ohne Punkt und Leerzeichen.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Dieser Code ist schon vergeben.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Noch keine Benutzer</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Code (5 Ziffern)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrator: ja</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrator: nein</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Benutzer löschen?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
