<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Zoeken naar OEM-gegevens</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-gegevens geladen</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Geen OEM-gegevens op de stick</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Fabrieksafbeeldingen hersteld</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-branding actief</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Fabrieksbranding</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding en scherm</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Screensaver</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>OEM-gegevens laden</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>OEM-gegevens resetten</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Opstartafbeeldingen van de stick overgenomen</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Geen opstartafbeeldingen op de stick</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Apparaat herstarten?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Het apparaat start direct opnieuw.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punt %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Gemeten %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Gemeten temperatuur, punt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Maximaal 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Eerste start</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Onderhoudsinterval</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Printerafstelling</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Tijdserver</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding en scherm</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Eerste start bij het volgende inschakelen?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Gebruikers, lijsten, logboek en instellingen worden bij de volgende start gewist.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Storingen</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Storingsgeheugen wordt gelezen</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Storingsgeheugen niet gelezen</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Onbekende storing</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Geen storing bewaard</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Storing: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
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
        <translation>Serienummer wijzigen</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominaal °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Gemeten °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Geschreven. De besturing stuurt de tabel niet terug.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Alleen schrijven: de besturing stuurt de tabel niet terug.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Printertype</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Zondag</translation>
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
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arctis</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Azië</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantische Oc.</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australië</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indische Oceaan</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Stille Oceaan</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Datum en tijd instellen</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Deze datum bestaat niet</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Netwerktijd: aan</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Netwerktijd: uit</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Tijdzone: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Tijdzone: regio kiezen</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Apparaat vergrendeld</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>De testseals waren niet in orde.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Alleen de service kan het apparaat ontgrendelen.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Ontgrendelen</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Aandrukkracht</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Totaalteller</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Paklijst</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisatiemethode</translation>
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
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scannergegevens</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-uursklok</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Tweede taal</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Derde taal</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Imperiale eenheden (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Spraakuitvoer</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Gebruiker afmelden na</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP-record</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 van 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-server, poort %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP-record bevat</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Paklijst</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisatiemethode</translation>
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
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scannergegevens</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentatie</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 maanden</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Houdbaarheid</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Dagen (1 t/m 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Maanden (1 t/m 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Vervaldatum: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatoren</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-gegevens</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenties</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>De lijst is leeg</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Alle items wissen?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Aanmelden voor de tests</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Toetsblokkering</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Gebruikerslijst</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Apparaat ontgrendelen</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Monitor omschakelen</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Verkeerde code</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Alleen beheerders</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Code tonen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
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
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Setpoint wordt gelezen</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Opwarmen tot %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Afkoelen tot %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Gereed, doel %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Aandrukkracht</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Hendel dicht</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Hendel open</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealtijd</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Ingestelde tijd</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Nog geen seal</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Laatste seal: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Sealtemperatuur</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Sealen</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Tijd bereikt, hendel openen</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Temperatuur wordt gewijzigd</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nieuw setpoint: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Aantal bereikt</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Gescand</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Tests vereist</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Sealcontrole</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Inkttest</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Nu testen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Hendelschakelaar defect</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Sealtijd niet aangehouden</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Aandrukkracht buiten grenzen</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatuur buiten tolerantie</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Hendel open, maar druk op de sealbalken. Verwarming uit.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Aandrukkracht %1, toegestaan: boven %2 tot onder %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatuur %1, toegestaan: boven %2 tot onder %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Sealbalken te lang gesloten. Hendel openen.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Sealbalken te vroeg geopend.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Sealbalken te laat geopend.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Aanmelding</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Toetsblokkering: aan</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Toetsblokkering: uit</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Eenheden: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Eenheden: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolerantie: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Stand-by: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Stand-by: uit</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testseal</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testintervallen</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Verpakking en teller</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Verpakkingsgegevens</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Houdbaarheid</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Stukteller</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Bedrijfsgegevens</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrieksinstellingen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lijsten</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Teksten</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilisatoren</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-gegevens</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Referenties</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Inrichting</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentatie</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etiketprinter</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Fabrieksinstellingen herstellen?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Gebruikers, lijsten, logboek en instellingen worden gewist. Daarna start het apparaat opnieuw.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Temperatuurtolerantie</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Screensaver na</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>uit</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Bewaking</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Aandrukkracht</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Scherm uit</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Scherm aan</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-startbeeld</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Monitor omschakelen niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Ongeldig adres</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Ongeldig masker</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Ongeldige gateway</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Ongeldig pad (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Gebruiker en wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>In gebruik: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>In bootregel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Share gekoppeld</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Share niet gekoppeld</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Geldt vanaf de volgende start</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>opgeslagen, niet getoond</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Account opgeslagen voor %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Adres in de bootregel schrijven?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Het adres %1 wordt vastgelegd. Daarna start het apparaat opnieuw.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>Bedrijfsgegevens</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Totaal aantal stuks</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Huidig aantal stuks</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Ingestelde temperatuur</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealtijd</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmwareversie</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Stoom</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Ethyleenoxide</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Waterstofperoxide</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyde</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Bestraling</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Verpakkingsgegevens</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisatiemethode</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Scannergegevens als</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>De lijst is leeg.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Aantal per verpakking</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Stukteller: stand</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Stukteller: doelaantal</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: aan</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: uit</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Herstart: aan</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Herstart: uit</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Nu: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Niets</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Vervaldatum</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Stukteller</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Totaalteller</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilisatiemethode</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Aandrukkracht</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Scannergegevens</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etiketprinter</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Testafdruk</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI-etiket</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>elke tweede seal</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>elke seal</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Tekenbreedte</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breed</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>smal</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Streepbreedte</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Kopieën</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Printer gereed</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Geen printer</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Aantal etiketten</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Veld %1 drukt af</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Niet aangemeld</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Afgemeld</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Sealcontrole</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Inkttest</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>binnen tolerantie</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>buiten tolerantie</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Aandrukkracht</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Sealtijd</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Sealen</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Hendel sluiten</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testseal in orde</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Is de testzak in orde?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Niet in orde</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>In orde</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testseal afgekeurd</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Machine vergrendelen?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Tweede afgekeurde testzak op rij.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Niet vergrendelen</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Aandrukkracht %1, toegestaan: boven %2 tot onder %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatuur %1, toegestaan: boven %2 tot onder %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Sealbalken te lang gesloten. Hendel openen.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Sealbalken te vroeg geopend.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Sealbalken te laat geopend.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Serienummer invoeren</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>dagelijks</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>wekelijks</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>maandelijks</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>jaarlijks</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Laatst: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Nooit getest</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Sealcontrole</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Inkttest</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testintervallen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>ntp controleren</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-pakket niet geïnstalleerd</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>ntp verwijderen</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-pakket verwijderd</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp-pakket niet gecontroleerd</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Tijdserver</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Netwerktijd: onbekend</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Netwerktijd: aan</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Netwerktijd: uit</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Poll min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Geschreven</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Schrijven</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Naar stick</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Het logboek is leeg</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Logboek opgeslagen</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Opslaan mislukt</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Het logboek staat op de USB-stick.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Het logboek kon niet naar de USB-stick worden gekopieerd.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Logboek wissen?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Alle %1 regels worden gewist.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Nieuwe software op de stick</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Geen nieuwe software gevonden</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Bijwerken, niet uitschakelen</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Klaar. Het apparaat start opnieuw.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Update mislukt. De software is niet vervangen.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Stick met de map Upgrade plaatsen</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Instellingen naar de stick geëxporteerd</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Export mislukt: kopiëren naar de stick mislukt</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Geen USB-stick gevonden</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Geïmporteerd. Het apparaat start opnieuw.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import mislukt: kopiëren van de stick mislukt</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Geen back-up op de stick</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Instellingen en lijsten back-uppen of terugzetten</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Servicetoegang gevonden</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partnertoegang gevonden</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Geen toegang op de stick</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Stick niet op toegang doorzocht</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Stick geplaatst</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Geen stick</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Toegang zoeken</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Instellingen van de stick importeren?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>De back-upbestanden vervangen die van het apparaat. Daarna start het apparaat opnieuw.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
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
        <translation>De naam heeft 1 tot 8 tekens.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>De code heeft precies 5 cijfers.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Code zonder punt of spatie.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Deze code is al in gebruik.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Nieuwe gebruiker</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Geen gebruikers</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Gebruiker wijzigen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Code (5 cijfers)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Beheerder: ja</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Beheerder: nee</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Gebruiker wissen?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
