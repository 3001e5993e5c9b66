<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Ricerca dati OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Dati OEM installati</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Nessun dato OEM sulla chiavetta</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Immagini di fabbrica ripristinate</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Branding OEM attivo</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Branding di fabbrica</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding e display</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Salvaschermo</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Carica dati OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Ripristina dati OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Immagini di avvio caricate dalla chiavetta</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Nessuna immagine di avvio sulla chiavetta</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Riavviare il dispositivo?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>Il dispositivo si riavvia subito.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Punto %1: %2 °C</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Misurato %1 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Temperatura misurata, punto %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Massimo 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Primo avvio</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Intervallo di manutenzione</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Regolazione stampante</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controllore</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Server orario</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Chiavetta USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Branding e display</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Primo avvio alla prossima accensione?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Utenti, liste, registro e impostazioni verranno cancellati al prossimo avvio.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Controllore</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Lettura memoria errori</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Memoria errori non letta</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Nessun errore salvato</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Firmware: %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Numero di serie: %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Modifica numero di serie</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Nominale °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Misurato °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Scritto. Il controllore non rimanda la tabella.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Solo scrittura: il controllore non rimanda la tabella.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domenica</translation>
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
        <translation>Antartide</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Artico</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantico</translation>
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
        <translation>Oceano Indiano</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacifico</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Imposta data e ora</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Questa data non esiste</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Ora di rete: attiva</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Ora di rete: disattiva</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Fuso orario: %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Fuso orario: scegliere la regione</translation>
    </message>
</context>
<context>
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Dispositivo bloccato</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Le saldature di prova non erano conformi.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Solo l'assistenza può sbloccare il dispositivo.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Forza di contatto</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Contatore totale</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Lista imballo</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizzazione</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizzatrice</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dati scanner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Seconda lingua</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Terza lingua</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Unità imperiali (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Uscita vocale</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Disconnetti dopo</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Record TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 di 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Server TCP, porta %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>Il record TCP contiene</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Lista imballo</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizzazione</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizzatrice</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dati scanner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentazione</translation>
    </message>
</context>
<context>
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 mesi</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Validità</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Giorni (da 1 a 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Mesi (da 1 a 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Data di scadenza: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Lotti</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizzatrici</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Dati CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Riferimenti</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>La lista è vuota</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Cancellare tutte le voci?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Accesso per i test</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Blocco tasti</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Elenco utenti</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Valori di fabbrica</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Sbloccare il dispositivo</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Cambia monitor</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Codice errato</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Solo amministratori</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Mostra codice</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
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
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Lettura setpoint</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Riscalda a %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Raffredda a %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Pronto, set %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Forza di contatto</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Leva chiusa</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Leva aperta</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tempo di saldatura</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Tempo residuo</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Tempo nominale</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Nessuna saldatura</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Ultima saldatura: %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Temperatura di saldatura</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>In saldatura</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Tempo raggiunto, aprire la leva</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Modifica temperatura</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nuovo setpoint: %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Quantità raggiunta</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Scansionato</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Test da eseguire</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test saldatura</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test inchiostro</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Esegui test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Interruttore leva difettoso</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Tempo di saldatura non rispettato</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Forza di contatto fuori limite</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Temperatura fuori tolleranza</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Leva aperta, ma forza sulle ganasce. Riscaldamento spento.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Forza di contatto %1, ammessa: oltre %2 e sotto %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1, ammessa: oltre %2 e sotto %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Ganasce chiuse troppo a lungo. Aprire la leva.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Ganasce aperte troppo presto.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Ganasce aperte troppo tardi.</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Anmeldung</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Blocco tasti: sì</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Blocco tasti: no</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Unità: °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Unità: °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolleranza: ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Standby: %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Standby: no</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Saldatura di prova</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalli di test</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Packung und Zähler</source>
        <translation>Confezione e contatore</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dati della confezione</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Validità</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Contapezzi</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dati operativi</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Valori di fabbrica</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Lotti</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Sterilizzatrici</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Dati CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Riferimenti</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Einrichtung</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentazione</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Stampante etichette</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Ripristinare i valori di fabbrica?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Utenti, liste, registro e impostazioni verranno cancellati. Poi il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Tolleranza temperatura</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Salvaschermo dopo</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>disattivato</translation>
    </message>
</context>
<context>
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Forza di contatto</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Spegni display</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Accendi display</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Immagine HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Cambio monitor non disponibile</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Indirizzo non valido</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Maschera non valida</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Gateway non valido</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Percorso non valido (//server/share)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Inserire utente e password</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>In uso: %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>In riga di avvio</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Condivisione montata</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Condivisione non montata</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Valido dal prossimo avvio</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>salvata, non visibile</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Account salvato per %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Scrivere l'indirizzo nella riga di avvio?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>L'indirizzo %1 viene fissato. Poi il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Dati operativi</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Pezzi totali</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Pezzi attuali</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Temperatura impostata</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tempo di saldatura</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Versione firmware</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Vapore</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Ossido di etilene</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Perossido di idrogeno</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldeide</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Irradiazione</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Dati della confezione</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizzatrice</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizzazione</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Dati scanner come</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>La lista è vuota.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Quantità per confezione</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Contapezzi: conteggio</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Contapezzi: obiettivo</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Allarme: sì</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Allarme: no</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Riavvio: sì</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Riavvio: no</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Attuale: %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Contapezzi</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Contatore totale</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Sterilizzazione</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Sterilizzatrice</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Forza di contatto</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Dati scanner</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Stampante etichette</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Stampa di prova</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Etichetta UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>ogni due saldature</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>ogni saldatura</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Larg. caratteri</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>ampia</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>stretta</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Larghezza barre</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Stampante pronta</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Nessuna stampante</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Numero di etichette</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>Campo %1 stampa</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Disconnesso</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test saldatura</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test inchiostro</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>in tolleranza</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>fuori tolleranza</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Forza di contatto</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Tempo di saldatura</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>In saldatura</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Chiudere la leva</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Test superato</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>La busta di prova è conforme?</translation>
    </message>
    <message>
        <source>Nicht in Ordnung</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>In Ordnung</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Testsiegelung fehlerhaft</source>
        <translation>Test non superato</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Bloccare la macchina?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Seconda busta di prova difettosa di fila.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Non bloccare</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Forza di contatto %1, ammessa: oltre %2 e sotto %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Temperatura %1, ammessa: oltre %2 e sotto %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Ganasce chiuse troppo a lungo. Aprire la leva.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Ganasce aperte troppo presto.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Ganasce aperte troppo tardi.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Inserire il numero di serie</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>giornaliero</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>settimanale</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>mensile</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>annuale</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Ultimo: %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Mai eseguito</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test saldatura</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Peel test</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test inchiostro</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalli di test</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Verifica pacchetto ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Pacchetto ntp non installato</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Rimozione pacchetto ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Pacchetto ntp rimosso</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Pacchetto ntp non verificato</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Server orario</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Ora di rete: sconosciuta</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Ora di rete: attiva</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Ora di rete: disattiva</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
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
        <translation>Polling min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Scritto</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Scrivi</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Su chiavetta</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Il registro è vuoto</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Registro salvato</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Errore salvataggio</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Il registro è sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Impossibile copiare il registro sulla chiavetta USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Cancellare il registro?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Verranno cancellate tutte le %1 voci.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Nuovo software sulla chiavetta</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Nessun nuovo software trovato</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Aggiornamento, non spegnere</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Completato. Il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Aggiornamento non riuscito. Il software non è stato sostituito.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Inserire una chiavetta con la cartella Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aggiorna software</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Impostazioni esportate sulla chiavetta</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Esportazione fallita: errore di copia sulla chiavetta</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Chiavetta USB non trovata</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importato. Il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Importazione fallita: errore di copia dalla chiavetta</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Nessun backup sulla chiavetta</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Backup o ripristino di impostazioni e liste</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Accesso assistenza trovato</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Accesso partner trovato</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Nessun accesso sulla chiavetta</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Accesso sulla chiavetta non cercato</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Chiavetta USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Chiavetta inserita</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Chiavetta assente</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Cerca accesso</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importare le impostazioni dalla chiavetta?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>I file del backup sostituiscono quelli del dispositivo. Poi il dispositivo si riavvia.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Il nome ha da 1 a 8 caratteri.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Il codice ha esattamente 5 cifre.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Codice senza punto né spazio.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Questo codice è già assegnato.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Nuovo utente</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Nessun utente</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Modifica utente</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Codice (5 cifre)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Amministratore: sì</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Amministratore: no</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Cancellare l'utente?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
