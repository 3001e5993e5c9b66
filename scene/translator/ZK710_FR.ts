<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>BrandingScreen</name>
    <message>
        <source>OEM-Daten werden gesucht</source>
        <translation>Recherche des données OEM</translation>
    </message>
    <message>
        <source>OEM-Daten übernommen</source>
        <translation>Données OEM installées</translation>
    </message>
    <message>
        <source>Keine OEM-Daten auf dem Stick</source>
        <translation>Pas de données OEM sur la clé</translation>
    </message>
    <message>
        <source>Werksbilder wiederhergestellt</source>
        <translation>Images d'usine restaurées</translation>
    </message>
    <message>
        <source>OEM-Branding aktiv</source>
        <translation>Marque OEM active</translation>
    </message>
    <message>
        <source>Werksbranding</source>
        <translation>Marque d'usine</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Marque et affichage</translation>
    </message>
    <message>
        <source>Neustart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Bildschirmschoner</source>
        <translation>Économiseur</translation>
    </message>
    <message>
        <source>OEM-Daten laden</source>
        <translation>Charger données OEM</translation>
    </message>
    <message>
        <source>OEM Daten zurücksetzen</source>
        <translation>Réinitialiser données OEM</translation>
    </message>
    <message>
        <source>Startbilder vom Stick übernommen</source>
        <translation>Images de démarrage reprises de la clé</translation>
    </message>
    <message>
        <source>Keine Startbilder auf dem Stick</source>
        <translation>Pas d'images de démarrage sur la clé</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Gerät neu starten?</source>
        <translation>Redémarrer l'appareil ?</translation>
    </message>
    <message>
        <source>Das Gerät startet sofort neu.</source>
        <translation>L'appareil redémarre immédiatement.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
</context>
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
    <name>ConfigMenuScreen</name>
    <message>
        <source>Erststart</source>
        <translation>Premier démarrage</translation>
    </message>
    <message>
        <source>Wartungsintervall</source>
        <translation>Intervalle d'entretien</translation>
    </message>
    <message>
        <source>Druckerjustage</source>
        <translation>Réglage imprimante</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Serveur NTP</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>Branding und Anzeige</source>
        <translation>Marque et affichage</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Erststart beim nächsten Einschalten?</source>
        <translation>Premier démarrage à la prochaine mise en marche ?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden beim nächsten Start gelöscht.</source>
        <translation>Utilisateurs, listes, journal et réglages seront effacés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ControllerServiceScreen</name>
    <message>
        <source>Steuerung</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Typen</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Fehlerspeicher wird gelesen</source>
        <translation>Lecture de la mémoire de défauts</translation>
    </message>
    <message>
        <source>Fehlerspeicher nicht gelesen</source>
        <translation>Mémoire de défauts non lue</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Défaut inconnu</translation>
    </message>
    <message>
        <source>Kein Fehler gespeichert</source>
        <translation>Aucun défaut mémorisé</translation>
    </message>
    <message>
        <source>Fehler: %1</source>
        <translation>Défaut : %1</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Firmware: %1</source>
        <translation>Micrologiciel : %1</translation>
    </message>
    <message>
        <source>Seriennummer: %1</source>
        <translation>Numéro de série : %1</translation>
    </message>
    <message>
        <source>Seriennummer ändern</source>
        <translation>Modifier le numéro de série</translation>
    </message>
    <message>
        <source>Soll °C</source>
        <translation>Consigne °C</translation>
    </message>
    <message>
        <source>Gemessen °C</source>
        <translation>Mesuré °C</translation>
    </message>
    <message>
        <source>Geschrieben. Die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Écrit. La commande ne renvoie pas la table.</translation>
    </message>
    <message>
        <source>Nur schreiben: die Steuerung meldet die Tabelle nicht zurück.</source>
        <translation>Écriture seule : la commande ne renvoie pas la table.</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Gerätetyp</source>
        <translation>Type d'appareil</translation>
    </message>
    <message>
        <source>Druckertyp</source>
        <translation>Type d'imprimante</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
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
        <translation>Heure réseau : arrêt</translation>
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
    <name>DeviceLockScreen</name>
    <message>
        <source>Gerät gesperrt</source>
        <translation>Appareil verrouillé</translation>
    </message>
    <message>
        <source>Die Testsiegelungen waren nicht in Ordnung.</source>
        <translation>Les scellages de test n'étaient pas conformes.</translation>
    </message>
    <message>
        <source>Nur der Service kann das Gerät entsperren.</source>
        <translation>Seul le service peut déverrouiller l'appareil.</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Déverrouiller</translation>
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
    <name>ExpiryScreen</name>
    <message>
        <source>%1 Tage</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1 Monate</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Durée de conservation</translation>
    </message>
    <message>
        <source>Tage (1 bis 365)</source>
        <translation>Jours (1 à 365)</translation>
    </message>
    <message>
        <source>Monate (1 bis 60)</source>
        <translation>Mois (1 à 60)</translation>
    </message>
    <message>
        <source>Verfallsdatum: %1</source>
        <translation>Date de péremption : %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ListEditorScreen</name>
    <message>
        <source>Chargen</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Stérilisateurs</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Données CE</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Die Liste ist leer</source>
        <translation>La liste est vide</translation>
    </message>
    <message>
        <source>Alle Einträge löschen?</source>
        <translation>Supprimer toutes les entrées ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LoginScreen</name>
    <message>
        <source>Anmelden für die Prüfungen</source>
        <translation>Connexion pour les tests</translation>
    </message>
    <message>
        <source>Tastensperre</source>
        <translation>Verrouillage des touches</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Benutzerliste</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Gerät entsperren</source>
        <translation>Déverrouiller l'appareil</translation>
    </message>
    <message>
        <source>Monitor umschalten</source>
        <translation>Changer de moniteur</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Falscher Code</source>
        <translation>Code erroné</translation>
    </message>
    <message>
        <source>Nur für Administratoren</source>
        <translation>Administrateurs seulement</translation>
    </message>
    <message>
        <source>Code zeigen</source>
        <translation>Afficher le code</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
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
    <message>
        <source>Anmelden</source>
        <translation>Connexion</translation>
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
        <source>Packung und Zähler</source>
        <translation>Emballage et compteur</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Données de l'emballage</translation>
    </message>
    <message>
        <source>Haltbarkeit</source>
        <translation>Durée de conservation</translation>
    </message>
    <message>
        <source>Stückzähler</source>
        <translation>Compteur de pièces</translation>
    </message>
    <message>
        <source>Betriebsdaten</source>
        <translation>Données de service</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Überwachung</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Werkseinstellungen</source>
        <translation>Réglages d'usine</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen?</source>
        <translation>Rétablir les réglages d'usine ?</translation>
    </message>
    <message>
        <source>Benutzer, Listen, Protokoll und Einstellungen werden gelöscht. Das Gerät startet danach neu.</source>
        <translation>Utilisateurs, listes, journal et réglages seront effacés. L'appareil redémarre ensuite.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Anmeldung</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Anmelden</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Tastensperre: an</source>
        <translation>Verrouillage : activé</translation>
    </message>
    <message>
        <source>Tastensperre: aus</source>
        <translation>Verrouillage : désactivé</translation>
    </message>
    <message>
        <source>Prüfintervalle</source>
        <translation>Intervalles de test</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Chargen</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Sterilisatoren</source>
        <translation>Stérilisateurs</translation>
    </message>
    <message>
        <source>CE-Daten</source>
        <translation>Données CE</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Referenzen</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Einrichtung</source>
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
    <name>MonitoringScreen</name>
    <message>
        <source>Überwachung</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Anpressdruck</source>
        <translation>Force d'appui</translation>
    </message>
    <message>
        <source>Anzeige aus</source>
        <translation>Écran éteint</translation>
    </message>
    <message>
        <source>Anzeige ein</source>
        <translation>Écran allumé</translation>
    </message>
    <message>
        <source>HDMI-Startbild</source>
        <translation>Image HDMI</translation>
    </message>
    <message>
        <source>Monitorumschaltung nicht verfügbar</source>
        <translation>Moniteur externe indisponible</translation>
    </message>
</context>
<context>
    <name>NetworkScreen</name>
    <message>
        <source>Adresse ungültig</source>
        <translation>Adresse non valide</translation>
    </message>
    <message>
        <source>Maske ungültig</source>
        <translation>Masque non valide</translation>
    </message>
    <message>
        <source>Gateway ungültig</source>
        <translation>Passerelle non valide</translation>
    </message>
    <message>
        <source>Pfad ungültig (//Server/Freigabe)</source>
        <translation>Chemin non valide (//serveur/partage)</translation>
    </message>
    <message>
        <source>Benutzer und Passwort eingeben</source>
        <translation>Saisir utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>In Betrieb: %1</source>
        <translation>En service : %1</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>In Bootzeile</source>
        <translation>Dans le démarrage</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Freigabe eingebunden</source>
        <translation>Partage monté</translation>
    </message>
    <message>
        <source>Freigabe nicht eingebunden</source>
        <translation>Partage non monté</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Gilt ab dem nächsten Start</source>
        <translation>Valable au prochain démarrage</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Domäne</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>gespeichert, nicht angezeigt</source>
        <translation>enregistré, non affiché</translation>
    </message>
    <message>
        <source>Zugang gespeichert für %1</source>
        <translation>Compte enregistré pour %1</translation>
    </message>
    <message>
        <source>Adresse in die Bootzeile schreiben?</source>
        <translation>Écrire l'adresse dans la ligne de démarrage ?</translation>
    </message>
    <message>
        <source>Die Adresse %1 wird fest eingetragen. Das Gerät startet danach neu.</source>
        <translation>L'adresse %1 est fixée. L'appareil redémarre ensuite.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>OperatingDataScreen</name>
    <message>
        <source>Betriebsdaten</source>
        <translation>Données de service</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Stückzähler gesamt</source>
        <translation>Total des pièces</translation>
    </message>
    <message>
        <source>Stückzähler aktuell</source>
        <translation>Pièces actuelles</translation>
    </message>
    <message>
        <source>Solltemperatur</source>
        <translation>Température de consigne</translation>
    </message>
    <message>
        <source>Siegelzeit</source>
        <translation>Temps de scellage</translation>
    </message>
    <message>
        <source>Firmware-Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
</context>
<context>
    <name>PackDataScreen</name>
    <message>
        <source>Dampf</source>
        <translation>Vapeur</translation>
    </message>
    <message>
        <source>Ethylenoxid</source>
        <translation>Oxyde d'éthylène</translation>
    </message>
    <message>
        <source>Wasserstoffperoxid</source>
        <translation>Peroxyde d'hydrogène</translation>
    </message>
    <message>
        <source>Formaldehyd</source>
        <translation>Formaldéhyde</translation>
    </message>
    <message>
        <source>Bestrahlung</source>
        <translation>Irradiation</translation>
    </message>
    <message>
        <source>Daten für die Packung</source>
        <translation>Données de l'emballage</translation>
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
        <source>Sterilisator</source>
        <translation>Stérilisateur</translation>
    </message>
    <message>
        <source>Sterilisationsart</source>
        <translation>Type de stérilisation</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Referenz</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Scannerdaten als</source>
        <translation>Scanner vers</translation>
    </message>
    <message>
        <source>Die Liste ist leer.</source>
        <translation>La liste est vide.</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Menge je Packung</source>
        <translation>Quantité par emballage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>PieceCounterScreen</name>
    <message>
        <source>Stückzähler: Zählerstand</source>
        <translation>Compteur : valeur</translation>
    </message>
    <message>
        <source>Stückzähler: Zielstückzahl</source>
        <translation>Compteur : objectif</translation>
    </message>
    <message>
        <source>Aufwärts zählen</source>
        <translation>Compter en avant</translation>
    </message>
    <message>
        <source>Abwärts zählen</source>
        <translation>Compter à rebours</translation>
    </message>
    <message>
        <source>Alarm: an</source>
        <translation>Alarme : oui</translation>
    </message>
    <message>
        <source>Alarm: aus</source>
        <translation>Alarme : non</translation>
    </message>
    <message>
        <source>Neustart: an</source>
        <translation>Redémarrage : oui</translation>
    </message>
    <message>
        <source>Neustart: aus</source>
        <translation>Redémarrage : non</translation>
    </message>
    <message>
        <source>Jetzt: %1</source>
        <translation>Actuel : %1</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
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
        <source>Barcode</source>
        <translation>Code-barres</translation>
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
        <translation>Chasse</translation>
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
        <translation>Largeur barre</translation>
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
    <message>
        <source>Angemeldet</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Abgemeldet</source>
        <translation>Déconnecté</translation>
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
<context>
    <name>TestIntervalsScreen</name>
    <message>
        <source>täglich</source>
        <translation>quotidien</translation>
    </message>
    <message>
        <source>wöchentlich</source>
        <translation>hebdomadaire</translation>
    </message>
    <message>
        <source>monatlich</source>
        <translation>mensuel</translation>
    </message>
    <message>
        <source>jährlich</source>
        <translation>annuel</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Zuletzt: %1</source>
        <translation>Dernier : %1</translation>
    </message>
    <message>
        <source>Noch nie geprüft</source>
        <translation>Jamais testé</translation>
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
        <source>Prüfintervalle</source>
        <translation>Intervalles de test</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TimeServiceScreen</name>
    <message>
        <source>ntp-Paket wird geprüft</source>
        <translation>Vérification du paquet ntp</translation>
    </message>
    <message>
        <source>ntp-Paket nicht installiert</source>
        <translation>Paquet ntp non installé</translation>
    </message>
    <message>
        <source>ntp-Paket wird entfernt</source>
        <translation>Suppression du paquet ntp</translation>
    </message>
    <message>
        <source>ntp-Paket entfernt</source>
        <translation>Paquet ntp supprimé</translation>
    </message>
    <message>
        <source>ntp-Paket nicht geprüft</source>
        <translation>Paquet ntp non vérifié</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Serveur NTP</translation>
    </message>
    <message>
        <source>Netzzeit: unbekannt</source>
        <translation>Heure réseau : inconnue</translation>
    </message>
    <message>
        <source>Netzzeit: ein</source>
        <translation>Heure réseau : marche</translation>
    </message>
    <message>
        <source>Netzzeit: aus</source>
        <translation>Heure réseau : arrêt</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Testen</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Abfrage min. (s)</source>
        <translation>Interr. min. (s)</translation>
    </message>
    <message>
        <source>max. (min)</source>
        <translation>max. (min)</translation>
    </message>
    <message>
        <source>Geschrieben</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Écrire</translation>
    </message>
</context>
<context>
    <name>TraceLogScreen</name>
    <message>
        <source>Protokoll</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Auf Stick</source>
        <translation>Sur clé USB</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Das Protokoll ist leer</source>
        <translation>Le journal est vide</translation>
    </message>
    <message>
        <source>Protokoll gespeichert</source>
        <translation>Journal enregistré</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Échec de l'enregistrement</translation>
    </message>
    <message>
        <source>Das Protokoll liegt auf dem USB-Stick.</source>
        <translation>Le journal est sur la clé USB.</translation>
    </message>
    <message>
        <source>Das Protokoll konnte nicht auf den USB-Stick kopiert werden.</source>
        <translation>Le journal n'a pas pu être copié sur la clé USB.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Protokoll löschen?</source>
        <translation>Supprimer le journal ?</translation>
    </message>
    <message>
        <source>Alle %1 Einträge werden gelöscht.</source>
        <translation>Les %1 entrées seront supprimées.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>UpdateScreen</name>
    <message>
        <source>Suche läuft</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Neue Software auf dem Stick</source>
        <translation>Nouveau logiciel sur la clé</translation>
    </message>
    <message>
        <source>Keine neue Software gefunden</source>
        <translation>Aucun nouveau logiciel trouvé</translation>
    </message>
    <message>
        <source>Update läuft, bitte nicht ausschalten</source>
        <translation>Mise à jour en cours, ne pas éteindre</translation>
    </message>
    <message>
        <source>Fertig. Das Gerät startet neu.</source>
        <translation>Terminé. L'appareil redémarre.</translation>
    </message>
    <message>
        <source>Update fehlgeschlagen. Die Software wurde nicht ersetzt.</source>
        <translation>Échec de la mise à jour. Le logiciel n'a pas été remplacé.</translation>
    </message>
    <message>
        <source>Stick mit dem Ordner Upgrade einstecken</source>
        <translation>Insérer une clé avec le dossier Upgrade</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UsbServiceScreen</name>
    <message>
        <source>Export läuft</source>
        <translation>Export en cours</translation>
    </message>
    <message>
        <source>Einstellungen auf den Stick exportiert</source>
        <translation>Réglages exportés sur la clé</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen: Kopie auf den Stick misslungen</source>
        <translation>Échec de l'export : copie sur la clé impossible</translation>
    </message>
    <message>
        <source>Kein USB-Stick gefunden</source>
        <translation>Aucune clé USB trouvée</translation>
    </message>
    <message>
        <source>Import läuft</source>
        <translation>Import en cours</translation>
    </message>
    <message>
        <source>Importiert. Das Gerät startet neu.</source>
        <translation>Importé. L'appareil redémarre.</translation>
    </message>
    <message>
        <source>Import fehlgeschlagen: Kopie vom Stick misslungen</source>
        <translation>Échec de l'import : copie depuis la clé impossible</translation>
    </message>
    <message>
        <source>Keine Sicherung auf dem Stick</source>
        <translation>Aucune sauvegarde sur la clé</translation>
    </message>
    <message>
        <source>Einstellungen und Listen sichern oder zurückholen</source>
        <translation>Sauvegarder ou restaurer réglages et listes</translation>
    </message>
    <message>
        <source>Suche läuft</source>
        <translation>Recherche en cours</translation>
    </message>
    <message>
        <source>Service-Zugang gefunden</source>
        <translation>Accès service trouvé</translation>
    </message>
    <message>
        <source>Partner-Zugang gefunden</source>
        <translation>Accès partenaire trouvé</translation>
    </message>
    <message>
        <source>Kein Zugang auf dem Stick</source>
        <translation>Aucun accès sur la clé</translation>
    </message>
    <message>
        <source>Zugang auf dem Stick nicht gesucht</source>
        <translation>Accès sur la clé non recherché</translation>
    </message>
    <message>
        <source>USB-Stick</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Stick steckt</source>
        <translation>Clé insérée</translation>
    </message>
    <message>
        <source>Kein Stick</source>
        <translation>Pas de clé</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Zugang suchen</source>
        <translation>Chercher l'accès</translation>
    </message>
    <message>
        <source>Einstellungen vom Stick importieren?</source>
        <translation>Importer les réglages de la clé ?</translation>
    </message>
    <message>
        <source>Die Dateien der Sicherung ersetzen die des Geräts. Das Gerät startet danach neu.</source>
        <translation>Les fichiers de la sauvegarde remplacent ceux de l'appareil. L'appareil redémarre ensuite.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>UserListScreen</name>
    <message>
        <source>Der Name hat 1 bis 8 Zeichen.</source>
        <translation>Le nom a de 1 à 8 caractères.</translation>
    </message>
    <message>
        <source>Der Code hat genau 5 Ziffern.</source>
        <translation>Le code a exactement 5 chiffres.</translation>
    </message>
    <message>
        <source>Code ohne Punkt und Leerzeichen.</source>
        <translation>Code sans point ni espace.</translation>
    </message>
    <message>
        <source>Dieser Code ist schon vergeben.</source>
        <translation>Ce code est déjà attribué.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Neuer Benutzer</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Bediener</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Noch keine Benutzer</source>
        <translation>Aucun utilisateur</translation>
    </message>
    <message>
        <source>Benutzer ändern</source>
        <translation>Modifier l'utilisateur</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code (5 Ziffern)</source>
        <translation>Code (5 chiffres)</translation>
    </message>
    <message>
        <source>Administrator: ja</source>
        <translation>Administrateur : oui</translation>
    </message>
    <message>
        <source>Administrator: nein</source>
        <translation>Administrateur : non</translation>
    </message>
    <message>
        <source>Benutzer löschen?</source>
        <translation>Supprimer l'utilisateur ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
