<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Søker etter OEM-data</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-data installert</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Ingen OEM-data på pinnen</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Fabrikkbilder gjenopprettet</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-merkevare aktiv</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Fabrikkmerkevare</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Merkevare og skjerm</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Omstart</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Skjermsparer</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Last inn OEM-data</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Nullstill OEM-data</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Oppstartsbilder hentet fra pinnen</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Ingen oppstartsbilder på pinnen</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Starte enheten på nytt?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Enheten starter på nytt straks.</translation>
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
        <translation>Målt %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Angi</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Målt temperatur, punkt %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Maks. 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lagre</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Første oppstart</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Vedlikeholdsintervall</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Skriverjustering</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Styreenhet</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Tidsserver</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-pinne</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programoppdatering</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Merkevare og skjerm</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Overvåking</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Første oppstart ved neste påslag?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Brukere, lister, logg og innstillinger slettes ved neste oppstart.</translation>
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
        <translation>Styreenhet</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Feil</translation>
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
        <translation>Leser feilminnet</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Feilminnet ikke lest</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Ukjent feil</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Ingen feil lagret</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Feil: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Fastvare: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Serienummer: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Endre serienummer</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominell °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Målt °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Skrevet. Styreenheten melder ikke tabellen tilbake.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Kun skriving: styreenheten melder ikke tabellen tilbake.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Enhetstype</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Skrivertype</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lagre</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>mandag</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>tirsdag</translation>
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
        <translation>lørdag</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>søndag</translation>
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
        <translation>Asia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlanterhavet</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Indiahavet</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Stillehavet</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Still inn dato og tid</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutt</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Datoen finnes ikke</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Nettverkstid: på</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Nettverkstid: av</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Tidssone: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Tidssone: velg region</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Enheten er låst</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Testforseglingene var ikke i orden.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Bare service kan låse opp enheten.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Lås opp</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Dato/tid</translation>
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
        <translation>Totalteller</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Pakkliste</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetode</translation>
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
        <translation>Antall</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skannerdata</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Enhetsinnstillinger</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Datoformat</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12-timersklokke</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Andre språk</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Tredje språk</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Imperiske enheter (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Taleutgang</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Logg ut bruker etter</translation>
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
        <translation>TCP-posten inneholder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Pakkliste</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetode</translation>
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
        <translation>Antall</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skannerdata</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentasjon</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 dager</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 måneder</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Holdbarhet</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Dager (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Måneder (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Utløpsdato: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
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
        <translation>Tekster</translation>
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
        <translation>Referanser</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Slett alle</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Listen er tom</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Slette alle oppføringer?</translation>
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
        <translation>Logg inn for testene</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Tastelås</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programoppdatering</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Brukerliste</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrikkinnstillinger</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Lås opp enheten</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Bytt skjerm</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Feil kode</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Kun administratorer</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Vis kode</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slett</translation>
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
        <translation>Leser settpunkt</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Varmer til %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Kjøler til %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Klar, settpunkt %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Spak lukket</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Spak åpen</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Forseglingstid</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tid igjen</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Innstilt tid</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Ingen forsegling</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Siste forsegling: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Forseglingstemperatur</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Forsegler</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Tid nådd, åpne spaken</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Endrer temperaturen</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nytt settpunkt: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Antall nådd</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Start på nytt</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Skannet</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Tid for test</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Forseglingstest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Blekktest</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Test nå</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Spakbryter defekt</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Forseglingstid ikke overholdt</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Presskraft utenfor grensene</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatur utenfor toleransen</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Spaken åpen, men trykk på kjevene. Varme av.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Presskraft %1, tillatt over %2 til under %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, tillatt over %2 til under %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Kjevene lukket for lenge. Åpne spaken.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Kjevene åpnet for tidlig.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Kjevene åpnet for sent.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Pålogging</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Logg inn</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Tastelås: på</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Tastelås: av</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Innstillinger</translation>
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
        <translation>Toleranse: ±%1 °C</translation>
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
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testforsegling</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testintervaller</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Overvåking</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Pakning og teller</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Pakningsdata</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Holdbarhet</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Stykkteller</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Driftsdata</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurasjon</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programoppdatering</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Fabrikkinnstillinger</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Lister</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Batcher</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekster</translation>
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
        <translation>Referanser</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentasjon</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etikettskriver</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Enhetsinnstillinger</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Tilbakestille til fabrikkinnstillinger?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Brukere, lister, logg og innstillinger slettes. Enheten starter deretter på nytt.</translation>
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
        <translation>Temperaturtoleranse</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Skjermsparer etter</translation>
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
        <translation>Overvåking</translation>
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
        <translation>Skjerm av</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Skjerm på</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-startbilde</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Skjermbytte ikke tilgjengelig</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Ugyldig adresse</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Ugyldig maske</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Ugyldig gateway</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Ugyldig bane (//server/ressurs)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Angi bruker og passord</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Deling</translation>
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
        <translation>I bruk: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>I oppstartslinjen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lagre</translation>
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
        <translation>Deling montert</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Deling ikke montert</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Bane</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Gjelder fra neste oppstart</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domene</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>lagret, vises ikke</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Konto lagret for %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Skrive adressen i oppstartslinjen?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Adressen %1 settes fast. Enheten starter deretter på nytt.</translation>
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
        <translation>Driftsdata</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Totalt antall</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Nåværende antall</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Innstilt temperatur</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Forseglingstid</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Fastvareversjon</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Damp</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Etylenoksid</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Hydrogenperoksid</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehyd</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Stråling</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Pakningsdata</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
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
        <translation>Steriliseringsmetode</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Skannerdata som</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Listen er tom.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Antall per pakning</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Stykkteller: antall</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Stykkteller: mål</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Tell opp</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Tell ned</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarm: på</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarm: av</translation>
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
        <translation>Nå: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Ingenting</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Klokkeslett</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Utløpsdato</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Batch</translation>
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
        <translation>Stykkteller</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Totalteller</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Steriliseringsmetode</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilisator</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Antall</translation>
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
        <translation>Referanse</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skannerdata</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Merknad</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Etikettskriver</translation>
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
        <translation>Strekkode</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Utskrift</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>annenhver forsegling</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>hver forsegling</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Tegnbredde</translation>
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
        <translation>Strekbredde</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Skriver klar</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Ingen skriver</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Antall etiketter</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Plass %1 skriver ut</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Ikke pålogget</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Pålogget</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Avlogget</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Forseglingstest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Blekktest</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>innenfor toleranse</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>utenfor toleranse</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Presskraft</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Forseglingstid</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Forsegler</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Lukk spaken</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testforsegling i orden</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Er testposen i orden?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Ikke i orden</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>I orden</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testforsegling feilet</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Låse maskinen?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Andre feilede testpose på rad.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Ikke lås</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Presskraft %1, tillatt over %2 til under %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatur %1, tillatt over %2 til under %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Kjevene lukket for lenge. Åpne spaken.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Kjevene åpnet for tidlig.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Kjevene åpnet for sent.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Angi serienummer</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Bruk</translation>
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
        <translation>daglig</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>ukentlig</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>månedlig</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>årlig</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Sist: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Aldri testet</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Forseglingstest</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peeltest</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Blekktest</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testintervaller</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Kontrollerer ntp-pakken</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-pakken ikke installert</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Fjerner ntp-pakken</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-pakken fjernet</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp-pakken ikke kontrollert</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Tidsserver</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Nettverkstid: ukjent</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Nettverkstid: på</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Nettverkstid: av</translation>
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
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Spørring min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>maks. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Skrevet</translation>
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
        <translation>Til pinne</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Slett alle</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Loggen er tom</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Logg lagret</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Lagring mislyktes</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Loggen ligger på USB-pinnen.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Loggen kunne ikke kopieres til USB-pinnen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Slette loggen?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Alle %1 oppføringer slettes.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Søker</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Ny programvare på pinnen</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Ingen ny programvare funnet</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Oppdaterer, ikke slå av</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Ferdig. Enheten starter på nytt.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Oppdateringen mislyktes. Programvaren ble ikke erstattet.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Sett inn en pinne med mappen Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Programoppdatering</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Oppdater</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Eksporterer</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Innstillinger eksportert til pinnen</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Eksport mislyktes: kunne ikke kopiere til pinnen</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Ingen USB-pinne funnet</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importerer</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importert. Enheten starter på nytt.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Import mislyktes: kunne ikke kopiere fra pinnen</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Ingen sikkerhetskopi på pinnen</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Sikkerhetskopier eller gjenopprett innstillinger og lister</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Søker</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Servicetilgang funnet</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Partnertilgang funnet</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Ingen tilgang på pinnen</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Pinnen ikke søkt etter tilgang</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-pinne</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Pinne satt inn</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Ingen pinne</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Søk etter tilgang</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importere innstillinger fra pinnen?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Sikkerhetskopiens filer erstatter enhetens. Enheten starter deretter på nytt.</translation>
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
        <translation>Navnet har 1–8 tegn.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Koden har nøyaktig 5 sifre.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Kode uten punktum eller mellomrom.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Koden er allerede i bruk.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Ny bruker</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operatør</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Ingen brukere</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Endre bruker</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Kode (5 sifre)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrator: ja</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrator: nei</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Slette bruker?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
