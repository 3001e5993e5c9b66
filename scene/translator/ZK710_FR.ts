<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CalibrationScreen</name>
    <message>
        <source>Kalibrierung</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Punkt %1: %2 °C</source>
        <translation>Point %1 : %2 °C</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Gemessen %1 °C</source>
        <translation>Mesuré %1 °C</translation>
    </message>
    <message>
        <source>Eingeben</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <source>Gemessene Temperatur, Punkt %1</source>
        <translation>Température mesurée, point %1</translation>
    </message>
    <message>
        <source>Höchstens 250 °C</source>
        <translation>Au plus 250 °C</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ChoicePopUp</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DateTimeScreen</name>
    <message>
        <source>Montag</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Afrika</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <source>Amerika</source>
        <translation>Amérique</translation>
    </message>
    <message>
        <source>Antarktis</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arctique</translation>
    </message>
    <message>
        <source>Asien</source>
        <translation>Asie</translation>
    </message>
    <message>
        <source>Atlantik</source>
        <translation>Atlantique</translation>
    </message>
    <message>
        <source>Australien</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Indischer Ozean</source>
        <translation>Océan Indien</translation>
    </message>
    <message>
        <source>Pazifik</source>
        <translation>Pacifique</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit einstellen</source>
        <translation>Régler la date et l'heure</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Dieses Datum gibt es nicht</source>
        <translation>Cette date n'existe pas</translation>
    </message>
    <message>
        <source>Netzzeit: an</source>
        <translation>Heure réseau : oui</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Heure réseau : non</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Zeitzone: %1</source>
        <translation>Fuseau horaire : %1</translation>
    </message>
    <message>
        <source>Zeitzone: Region wählen</source>
        <translation>Fuseau horaire : choisir la région</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsScreen</name>
    <message>
        <source>Datum/Uhrzeit</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Force d'appui</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Compteur total</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Packliste</source>
        <translation>Liste de colisage</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Date de péremption</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Type de stérilisation</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Stérilisateur</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Données du scanner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Réglages de l'appareil</translation>
    </message>
    <message>
        <source>Datumsformat</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>12-Stunden-Uhr</source>
        <translation>Horloge 12 heures</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Zweite Sprache</source>
        <translation>Deuxième langue</translation>
    </message>
    <message>
        <source>Dritte Sprache</source>
        <translation>Troisième langue</translation>
    </message>
    <message>
        <source>Zoll-Einheiten (°F, lbf)</source>
        <translation>Unités impériales (°F, lbf)</translation>
    </message>
    <message>
        <source>Sprachausgabe</source>
        <translation>Sortie vocale</translation>
    </message>
    <message>
        <source>Benutzer abmelden nach</source>
        <translation>Déconnecter après</translation>
    </message>
    <message>
        <source>TCP-Datensatz</source>
        <translation>Enregistrement TCP</translation>
    </message>
    <message>
        <source>%1 von 17</source>
        <translation>%1 sur 17</translation>
    </message>
    <message>
        <source>TCP-Server, Port %1</source>
        <translation>Serveur TCP, port %1</translation>
    </message>
    <message>
        <source>TCP-Datensatz enthält</source>
        <translation>L'enregistrement TCP contient</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DocuSettingsScreen</name>
    <message>
        <source>Packliste</source>
        <translation>Liste de colisage</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Date de péremption</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Type de stérilisation</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Stérilisateur</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Données du scanner</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Sollwert wird gelesen</source>
        <translation>Lecture de la consigne</translation>
    </message>
    <message>
        <source>Heizt auf %1</source>
        <translation>Chauffe à %1</translation>
    </message>
    <message>
        <source>Kühlt auf %1</source>
        <translation>Refroidit à %1</translation>
    </message>
    <message>
        <source>Bereit, Soll %1</source>
        <translation>Prêt, consigne %1</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Force d'appui</translation>
    </message>
    <message>
        <source>Hebel zu</source>
        <translation>Levier fermé</translation>
    </message>
    <message>
        <source>Hebel offen</source>
        <translation>Levier ouvert</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Temps de scellage</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Sollzeit</source>
        <translation>Temps réglé</translation>
    </message>
    <message>
        <source>Noch keine Siegelung</source>
        <translation>Aucun scellage</translation>
    </message>
    <message>
        <source>Letzte Siegelung: %1   %2   %3   %4 s</source>
        <translation>Dernier scellage : %1   %2   %3   %4 s</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Siegeltemperatur</source>
        <translation>Température de scellage</translation>
    </message>
    <message>
        <source>Siegelung läuft</source>
        <translation>Scellage en cours</translation>
    </message>
    <message>
        <source>Zeit erreicht, Hebel öffnen</source>
        <translation>Temps atteint, ouvrir le levier</translation>
    </message>
    <message>
        <source>Temperatur wird geändert</source>
        <translation>Changement de température</translation>
    </message>
    <message>
        <source>Neuer Sollwert: %1</source>
        <translation>Nouvelle consigne : %1</translation>
    </message>
    <message>
        <source>Stückzahl erreicht</source>
        <translation>Quantité atteinte</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Angemeldet</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Gescannt</source>
        <translation>Scanné</translation>
    </message>
    <message>
        <source>Prüfungen fällig</source>
        <translation>Tests à faire</translation>
    </message>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test de scellage</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test de pelage</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test d'encre</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebelschalter defekt</source>
        <translation>Contact du levier défectueux</translation>
    </message>
    <message>
        <source>Siegelzeit nicht eingehalten</source>
        <translation>Temps de scellage non respecté</translation>
    </message>
    <message>
        <source>Anpressdruck außerhalb der Grenzen</source>
        <translation>Force d'appui hors limites</translation>
    </message>
    <message>
        <source>Temperatur außerhalb der Toleranz</source>
        <translation>Température hors tolérance</translation>
    </message>
    <message>
        <source>Hebel offen, aber Druck auf den Backen. Heizung aus.</source>
        <translation>Levier ouvert, mais force sur les mâchoires. Chauffage coupé.</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Force d'appui %1, admis de plus de %2 à moins de %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Température %1, admis de plus de %2 à moins de %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Mâchoires fermées trop longtemps. Ouvrir le levier.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Mâchoires ouvertes trop tôt.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Mâchoires ouvertes trop tard.</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>MenuScreen</name>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Einheiten: °F, lbf</source>
        <translation>Unités : °F, lbf</translation>
    </message>
    <message>
        <source>Einheiten: °C, N</source>
        <translation>Unités : °C, N</translation>
    </message>
    <message>
        <source>Toleranz: ±%1 °C</source>
        <translation>Tolérance : ±%1 °C</translation>
    </message>
    <message>
        <source>Stand-by: %1 min</source>
        <translation>Veille : %1 min</translation>
    </message>
    <message>
        <source>Stand-by: aus</source>
        <translation>Veille : arrêt</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Kalibrierung</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Temperaturtoleranz</source>
        <translation>Tolérance de température</translation>
    </message>
    <message>
        <source>Bildschirmschoner nach</source>
        <translation>Économiseur d'écran après</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Testsiegelung</source>
        <translation>Scellage de test</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Dokumentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Imprimante d'étiquettes</translation>
    </message>
    <message>
        <source>Geräteeinstellungen</source>
        <translation>Réglages de l'appareil</translation>
    </message>
</context>
<context>
    <name>PrinterSettingsScreen</name>
    <message>
        <source>Nichts</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Verfallsdatum</source>
        <translation>Date de péremption</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Compteur de pièces</translation>
    </message>
    <message>
        <source>Gesamtzähler</source>
        <translation>Compteur total</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Type de stérilisation</translation>
    </message>
    <message>
        <source>Sterilisator</source>
        <translation>Stérilisateur</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Anpresskraft</source>
        <translation>Force d'appui</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Scannerdaten</source>
        <translation>Données du scanner</translation>
    </message>
    <message>
        <source>Verwendung</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Etikettendrucker</source>
        <translation>Imprimante d'étiquettes</translation>
    </message>
    <message>
        <source>Testdruck</source>
        <translation>Impression test</translation>
    </message>
    <message>
        <source>UDI-Etikett</source>
        <translation>Étiquette UDI</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>jede zweite Siegelung</source>
        <translation>un scellage sur deux</translation>
    </message>
    <message>
        <source>jede Siegelung</source>
        <translation>chaque scellage</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Schriftbreite</source>
        <translation>Largeur des caractères</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>Strichbreite</source>
        <translation>Largeur des barres</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>UDI</source>
        <translation>UDI</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Drucker bereit</source>
        <translation>Imprimante prête</translation>
    </message>
    <message>
        <source>Kein Drucker</source>
        <translation>Pas d'imprimante</translation>
    </message>
    <message>
        <source>Anzahl Etiketten</source>
        <translation>Nombre d'étiquettes</translation>
    </message>
    <message>
        <source>Platz %1 druckt</source>
        <translation>La position %1 imprime</translation>
    </message>
</context>
<context>
    <name>RootWindow</name>
    <message>
        <source>Nicht angemeldet</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>SealCheckScreen</name>
    <message>
        <source>Siegelprüfung</source>
        <translation>Test de scellage</translation>
    </message>
    <message>
        <source>Peeltest</source>
        <translation>Test de pelage</translation>
    </message>
    <message>
        <source>Tintentest</source>
        <translation>Test d'encre</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>in Toleranz</source>
        <translation>en tolérance</translation>
    </message>
    <message>
        <source>außer Toleranz</source>
        <translation>hors tolérance</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Force d'appui</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Temps de scellage</translation>
    </message>
    <message>
        <source>Siegelt</source>
        <translation>Scelle</translation>
    </message>
    <message>
        <source>Hebel schließen</source>
        <translation>Fermer le levier</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Testsiegelung in Ordnung</source>
        <translation>Scellage de test conforme</translation>
    </message>
    <message>
        <source>Ist der Testbeutel in Ordnung?</source>
        <translation>Le sachet de test est-il conforme ?</translation>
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
        <translation>Scellage de test défectueux</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Maschine sperren?</source>
        <translation>Verrouiller la machine ?</translation>
    </message>
    <message>
        <source>Zweiter fehlerhafter Testbeutel in Folge.</source>
        <translation>Deuxième sachet de test non conforme de suite.</translation>
    </message>
    <message>
        <source>Nicht sperren</source>
        <translation>Ne pas verrouiller</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Anpressdruck %1, erlaubt über %2 bis unter %3</source>
        <translation>Force d'appui %1, admis de plus de %2 à moins de %3</translation>
    </message>
    <message>
        <source>Temperatur %1, erlaubt über %2 bis unter %3</source>
        <translation>Température %1, admis de plus de %2 à moins de %3</translation>
    </message>
    <message>
        <source>Backen zu lange geschlossen. Hebel öffnen.</source>
        <translation>Mâchoires fermées trop longtemps. Ouvrir le levier.</translation>
    </message>
    <message>
        <source>Backen zu früh geöffnet.</source>
        <translation>Mâchoires ouvertes trop tôt.</translation>
    </message>
    <message>
        <source>Backen zu spät geöffnet.</source>
        <translation>Mâchoires ouvertes trop tard.</translation>
    </message>
</context>
<context>
    <name>SerialEntryScreen</name>
    <message>
        <source>Seriennummer eingeben</source>
        <translation>Saisir le numéro de série</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>SwitchRow</name>
    <message>
        <source>Ein</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
</context>
</TS>
