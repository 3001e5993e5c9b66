<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Söker OEM-data</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-data installerade</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Inga OEM-data på stickan</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Fabriksbilder återställda</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-varumärke aktivt</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Fabriksvarumärke</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Varumärke och skärm</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotyp</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Skärmsläckare</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Ladda OEM-data</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Återställ OEM-data</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Startbilder hämtade från stickan</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Inga startbilder på stickan</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Starta om enheten?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Enheten startar om direkt.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punkt %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Uppmätt %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Uppmätt temperatur, punkt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Högst 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Första start</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Underhållsintervall</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Skrivarjustering</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Styrenhet</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Tidsserver</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-sticka</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Varumärke och skärm</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Övervakning</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Första start vid nästa påslagning?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Användare, listor, logg och inställningar raderas vid nästa start.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Styrenhet</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Typer</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Läser felminnet</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Felminnet inte läst</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Inga fel sparade</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Serienummer: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Ändra serienummer</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominell °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Uppmätt °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Skrivet. Styrenheten returnerar inte tabellen.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Endast skrivning: styrenheten returnerar inte tabellen.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Enhetstyp</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Skrivartyp</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>måndag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>tisdag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>lördag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>söndag</translation>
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
        <translation>Atlanten</translation>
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
        <translation>Indiska oceanen</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Stilla havet</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Ställ in datum och tid</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Datumet finns inte</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Nätverkstid: på</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Nätverkstid: av</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Tidszon: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Tidszon: välj region</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Enheten låst</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Testförseglingarna var inte godkända.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Endast service kan låsa upp enheten.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Lås upp</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/tid</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Totalräknare</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Packlista</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetod</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skannerdata</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Datumformat</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-timmarsklocka</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Andra språk</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Tredje språk</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Imperiska enheter (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Röstutmatning</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Logga ut användare efter</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP-post</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 av 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-server, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP-posten innehåller</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Packlista</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetod</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skannerdata</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentation</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 dagar</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 månader</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Hållbarhet</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Dagar (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Månader (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Utgångsdatum: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Batcher</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texter</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatorer</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-data</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenser</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Radera alla</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Listan är tom</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Radera alla poster?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Logga in för testerna</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Knapplås</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Användarlista</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabriksinställningar</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Lås upp enheten</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Växla bildskärm</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Fel kod</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Endast administratörer</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Visa kod</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Läser börvärde</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Värmer till %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Kyler till %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Klar, börvärde %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Spak stängd</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Spak öppen</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Förseglingstid</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tid kvar</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Inställd tid</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Ingen försegling</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Senaste försegling: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Förseglingstemperatur</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Förseglar</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Tiden nådd, öppna spaken</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Temperaturen ändras</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nytt börvärde: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Antal uppnått</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Börja om</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Skannat</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Dags för test</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Förseglingstest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Bläcktest</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Testa nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Spakbrytare defekt</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Förseglingstiden hölls inte</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Presskraft utanför gränserna</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatur utanför toleransen</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Spaken öppen men tryck på backarna. Värme av.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Presskraft %1, tillåtet över %2 till under %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, tillåtet över %2 till under %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Backarna för länge stängda. Öppna spaken.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Backarna öppnades för tidigt.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Backarna öppnades för sent.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Knapplås: på</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Knapplås: av</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Enheter: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Enheter: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerans: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Standby: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Standby: av</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testförsegling</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testintervall</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Övervakning</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Förpackning och räknare</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Förpackningsdata</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Hållbarhet</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Styckräknare</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Driftdata</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabriksinställningar</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listor</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Batcher</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texter</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatorer</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-data</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenser</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etikettskrivare</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Återställ till fabriksinställningar?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Användare, listor, logg och inställningar raderas. Enheten startar sedan om.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperaturtolerans</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Skärmsläckare efter</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>av</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Övervakning</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Skärm av</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Skärm på</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-startbild</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Växling av bildskärm ej tillgänglig</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Ogiltig adress</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Ogiltig mask</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Ogiltig gateway</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Ogiltig sökväg (//server/resurs)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Ange användare och lösenord</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Resurs</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statisk</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Aktiv: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Till startraden</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Resurs monterad</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Resurs inte monterad</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Gäller från nästa start</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domän</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>sparat, visas inte</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Konto sparat för %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Skriva adressen till startraden?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Adressen %1 låses fast. Enheten startar sedan om.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Driftdata</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Totalt antal</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Aktuellt antal</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Börtemperatur</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Förseglingstid</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmwareversion</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Ånga</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Etylenoxid</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Väteperoxid</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Strålning</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Förpackningsdata</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetod</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Skannerdata som</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Listan är tom.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Antal per förpackning</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Styckräknare: antal</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Styckräknare: mål</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Räkna uppåt</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Räkna nedåt</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Larm: på</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Larm: av</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Omstart: på</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Omstart: av</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Nu: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Inget</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Styckräknare</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Totalräknare</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetod</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referens</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skannerdata</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Användning</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Anmärkning</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etikettskrivare</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Testutskrift</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI-etikett</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Utskrift</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>varannan försegling</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>varje försegling</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Teckenbredd</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>bred</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>smal</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Streckbredd</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Skrivaren klar</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Ingen skrivare</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Antal etiketter</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Plats %1 skriver ut</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Inte inloggad</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Utloggad</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Förseglingstest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Bläcktest</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>inom tolerans</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>utanför tolerans</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Förseglingstid</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Förseglar</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Stäng spaken</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testförsegling godkänd</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Är testpåsen godkänd?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Ej godkänd</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testförsegling underkänd</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Låsa maskinen?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Andra underkända testpåsen i rad.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Lås inte</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Presskraft %1, tillåtet över %2 till under %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, tillåtet över %2 till under %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Backarna för länge stängda. Öppna spaken.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Backarna öppnades för tidigt.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Backarna öppnades för sent.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Ange serienummer</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>dagligen</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>veckovis</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>månadsvis</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>årligen</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Senast: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Aldrig testad</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Förseglingstest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Bläcktest</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testintervall</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Kontrollerar ntp-paketet</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-paketet inte installerat</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Tar bort ntp-paketet</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-paketet borttaget</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp-paketet inte kontrollerat</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Tidsserver</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Nätverkstid: okänd</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Nätverkstid: på</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Nätverkstid: av</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Kontrollera</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Pollning min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Skrivet</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Skriv</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Till stickan</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Radera alla</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Loggen är tom</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Loggen sparad</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Kunde inte spara</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Loggen finns på USB-stickan.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Loggen kunde inte kopieras till USB-stickan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Radera loggen?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Alla %1 poster raderas.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Radera</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Ny programvara på stickan</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Ingen ny programvara hittades</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Uppdaterar, stäng inte av</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Klart. Enheten startar om.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Uppdateringen misslyckades. Programvaran ersattes inte.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Sätt i en sticka med mappen Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Exporterar</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Inställningar exporterade till stickan</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Exportfel: kunde inte kopiera till stickan</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Ingen USB-sticka hittades</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importerar</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importerat. Enheten startar om.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Importfel: kunde inte kopiera från stickan</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Ingen säkerhetskopia på stickan</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Säkerhetskopiera eller återställ inställningar och listor</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Söker</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Serviceåtkomst hittad</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partneråtkomst hittad</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Ingen åtkomst på stickan</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Stickan inte genomsökt efter åtkomst</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-sticka</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Sticka isatt</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Ingen sticka</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Sök åtkomst</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importera inställningar från stickan?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Säkerhetskopians filer ersätter enhetens. Enheten startar sedan om.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Namnet har 1–8 tecken.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Koden har exakt 5 siffror.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kod utan punkt eller mellanslag.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Koden används redan.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Ny användare</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administratör</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Inga användare</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Ändra användare</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kod (5 siffror)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administratör: ja</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administratör: nej</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Radera användare?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
