<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Haetaan OEM-tietoja</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>OEM-tiedot asennettu</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Tikulla ei OEM-tietoja</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Tehdaskuvat palautettu</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>OEM-brändäys käytössä</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Tehdasbrändäys</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Brändäys ja näyttö</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Näytönsäästäjä</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Lataa OEM-tiedot</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Nollaa OEM-tiedot</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Aloituskuvat haettu tikulta</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Tikulla ei aloituskuvia</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Kirkkaus</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Käynnistä laite uudelleen?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Laite käynnistyy heti uudelleen.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrointi</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Piste %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Mitattu %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Syötä</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Mitattu lämpötila, piste %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Enintään 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Käyttöönotto</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Huoltoväli</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Tulostimen säätö</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Aikapalvelin</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-tikku</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Brändäys ja näyttö</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Valvonta</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurointi</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Käyttöönotto seuraavalla käynnistyksellä?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Käyttäjät, listat, loki ja asetukset poistetaan seuraavalla käynnistyksellä.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Ohjain</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Viat</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Taulukko</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Tyypit</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Luetaan vikamuistia</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Vikamuistia ei luettu</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Tuntematon vika</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Vikamuisti tyhjä</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Vika: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Sarjanumero: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Muuta sarjanumeroa</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nimellinen °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Mitattu °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Kirjoitettu. Ohjain ei palauta taulukkoa.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Vain kirjoitus: ohjain ei palauta taulukkoa.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Kirjoita</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Laitetyyppi</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Tulostintyyppi</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>maanantai</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>tiistai</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>keskiviikko</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>torstai</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>perjantai</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>lauantai</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>sunnuntai</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Afrikka</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Amerikka</translation>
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
        <translation>Aasia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantti</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Eurooppa</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Intian valtameri</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Tyynimeri</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Aseta päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Tunti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuutti</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Päivämäärää ei ole olemassa</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Verkkoaika: päällä</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Verkkoaika: pois</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Aikavyöhyke: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Aikavyöhyke: valitse alue</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Laite lukittu</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Testisaumat eivät olleet kunnossa.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Vain huolto voi avata laitteen lukituksen.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Avaa lukitus</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Päiväys/aika</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Puristusvoima</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Kokonaislaskuri</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Pakkauslista</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Vanhenemispäivä</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilointimenetelmä</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilointilaite</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skanneritiedot</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viite</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Laiteasetukset</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Päivämäärämuoto</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>12 tunnin kello</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Toinen kieli</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Kolmas kieli</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Brittiläiset yksiköt (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Puheopastus</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Uloskirjausaika</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>TCP-tietue</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1/17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>TCP-palvelin, portti %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>TCP-tietueen sisältö</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Pakkauslista</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Vanhenemispäivä</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilointimenetelmä</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilointilaite</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skanneritiedot</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viite</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentointi</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 päivää</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 kuukautta</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Säilyvyysaika</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Päivät (1–365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Kuukaudet (1–60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Vanhenemispäivä: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Erät</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekstit</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilointilaitteet</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-tiedot</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Viitteet</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>Lista on tyhjä</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Poista kaikki merkinnät?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Kirjaudu testejä varten</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Näppäinlukko</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurointi</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Avaa laitteen lukitus</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Vaihda näyttö</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Väärä koodi</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Vain ylläpitäjille</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Näytä koodi</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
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
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Luetaan asetusarvoa</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Lämmitys: %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Jäähdytys: %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Valmis, asetus %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Puristusvoima</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Vipu kiinni</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Vipu auki</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Saumausaika</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Jäljellä</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Asetusaika</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Ei saumauksia</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Viimeisin saumaus: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Saumauslämpötila</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Saumataan</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Aika täynnä, avaa vipu</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Lämpötilaa muutetaan</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Uusi asetusarvo: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Kappalemäärä täynnä</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Aloita alusta</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Skannattu</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Testien aika</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Saumatesti</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel-testi</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Mustetesti</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Testaa nyt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Vipukytkin viallinen</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Saumausaikaa ei noudatettu</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Puristusvoima rajojen ulkopuolella</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Lämpötila toleranssin ulkopuolella</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Vipu auki, mutta leuoissa painetta. Lämmitys pois.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Puristusvoima %1, sallittu yli %2 ja alle %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Lämpötila %1, sallittu yli %2 ja alle %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Leuat liian kauan kiinni. Avaa vipu.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Leuat avattiin liian aikaisin.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Leuat avattiin liian myöhään.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Kirjautuminen</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Näppäinlukko: päällä</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Näppäinlukko: pois</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Yksiköt: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Yksiköt: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Toleranssi: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Valmiustila: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Valmiustila: pois</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Kalibrointi</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Päiväys ja aika</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Testit</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Testisaumaus</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testivälit</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Valvonta</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Pakkaus ja laskuri</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Pakkauksen tiedot</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Säilyvyysaika</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Kappalelaskuri</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Käyttötiedot</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Konfigurointi</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listat</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Erät</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Tekstit</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilointilaitteet</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>CE-tiedot</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Viitteet</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Määritykset</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Dokumentointi</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Tarratulostin</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Laiteasetukset</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Palauta tehdasasetukset?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Käyttäjät, listat, loki ja asetukset poistetaan. Laite käynnistyy sitten uudelleen.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Lämpötilatoleranssi</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Näytönsäästäjän viive</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>pois</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Valvonta</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Huolto</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Puristusvoima</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Näyttö pois</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Näyttö päälle</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>HDMI-aloituskuva</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Näytön vaihto ei käytettävissä</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Virheellinen osoite</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Virheellinen peite</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Virheellinen yhdyskäytävä</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Virheellinen polku (//palvelin/jako)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Anna käyttäjä ja salasana</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Jako</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Kiinteä</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>Käytössä: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Peite</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Yhdyskäytävä</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Käynnistysriville</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Jako liitetty</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Jakoa ei liitetty</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Polku</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Voimassa seuraavasta käynnistyksestä</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Toimialue</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>tallennettu, ei näytetä</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Tili tallennettu: %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Kirjoita osoite käynnistysriville?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>Osoitteeksi asetetaan pysyvästi %1. Laite käynnistyy sitten uudelleen.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Käyttötiedot</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Päiväys ja aika</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Kappaleita yhteensä</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Kappaleita nyt</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Asetuslämpötila</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Saumausaika</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Firmware-versio</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Höyry</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Etyleenioksidi</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Vetyperoksidi</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldehydi</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Säteilytys</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Pakkauksen tiedot</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilointilaite</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilointimenetelmä</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viite</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Skannaus kenttään</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>Lista on tyhjä.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Määrä/pakkaus</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Kappalelaskuri: lukema</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Kappalelaskuri: tavoite</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Laske ylös</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Laske alas</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Hälytys: päällä</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Hälytys: pois</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Nollaus: päällä</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Nollaus: pois</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Nyt: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Vanhenemispäivä</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Erä</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Kappalelaskuri</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Kokonaislaskuri</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilointimenetelmä</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilointilaite</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Määrä</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Puristusvoima</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Viite</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Skanneritiedot</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Käyttö</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Tarratulostin</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Testitulostus</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>UDI-tarra</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Tulostus</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>joka toinen saumaus</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>jokainen saumaus</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Tarra</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Merkkileveys</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>leveä</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>kapea</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Viivaleveys</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Kopiot</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Tulostin valmis</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Ei tulostinta</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Tarrojen määrä</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Paikka %1 tulostaa</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Ei kirjautunut</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Kirjautunut</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Kirjauduttu ulos</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Saumatesti</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel-testi</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Mustetesti</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>toleranssissa</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>ei toleranssissa</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Puristusvoima</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Saumausaika</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Saumataan</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Sulje vipu</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Testisauma kunnossa</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Onko testipussi kunnossa?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Ei kunnossa</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Kunnossa</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Testisauma viallinen</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Lukitse kone?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Toinen viallinen testipussi peräkkäin.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Älä lukitse</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Puristusvoima %1, sallittu yli %2 ja alle %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Lämpötila %1, sallittu yli %2 ja alle %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Leuat liian kauan kiinni. Avaa vipu.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Leuat avattiin liian aikaisin.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Leuat avattiin liian myöhään.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Anna sarjanumero</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Pois</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>päivittäin</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>viikoittain</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>kuukausittain</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>vuosittain</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Viimeksi: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Testaamatta</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Saumatesti</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel-testi</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Mustetesti</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Testivälit</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Tarkistetaan ntp-pakettia</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>ntp-pakettia ei asennettu</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Poistetaan ntp-pakettia</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>ntp-paketti poistettu</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>ntp-pakettia ei tarkistettu</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Aikapalvelin</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Verkkoaika: tuntematon</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Verkkoaika: päällä</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Verkkoaika: pois</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Tarkista</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Palvelin</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Testaa</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Kysely min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>maks. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Kirjoitettu</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Kirjoita</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Tikulle</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Loki on tyhjä</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Loki tallennettu</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Loki on USB-tikulla.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Lokia ei voitu kopioida USB-tikulle.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Poista loki?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Kaikki %1 merkintää poistetaan.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Haetaan</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Uusi ohjelmisto tikulla</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Uutta ohjelmistoa ei löytynyt</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Päivitetään, älä sammuta</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Valmis. Laite käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Päivitys epäonnistui. Ohjelmistoa ei korvattu.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Liitä tikku, jossa on Upgrade-kansio</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Vertaa</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Päivitä</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Viedään</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Asetukset viety tikulle</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Vienti epäonnistui: kopiointi tikulle ei onnistunut</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>USB-tikkua ei löytynyt</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Tuodaan</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Tuotu. Laite käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Tuonti epäonnistui: kopiointi tikulta ei onnistunut</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Tikulla ei varmuuskopiota</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Varmuuskopioi tai palauta asetukset ja listat</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Haetaan</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Huoltotunnus löytyi</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Kumppanitunnus löytyi</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Tikulla ei tunnusta</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Tikulta ei haettu tunnusta</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>USB-tikku</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Tikku liitetty</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Ei tikkua</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Tuo</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Hae tunnus</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Tuo asetukset tikulta?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Varmuuskopion tiedostot korvaavat laitteen tiedostot. Laite käynnistyy sitten uudelleen.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Kyllä</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Nimessä on 1–8 merkkiä.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Koodissa on tasan 5 numeroa.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Koodissa ei pistettä eikä välilyöntiä.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Koodi on jo käytössä.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Uusi käyttäjä</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Ylläpitäjä</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Peruskäyttäjä</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Ei käyttäjiä</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Muokkaa käyttäjää</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Koodi (5 numeroa)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Ylläpitäjä: kyllä</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Ylläpitäjä: ei</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Poista käyttäjä?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
</TS>
