#!/usr/bin/env python3
"""Fills the scene's catalogues with the translations kept here.

lupdate (cmake --build build --target scene_lupdate) collects the German
source texts; this script then writes the English and French texts into
QV520_EN.ts and ZK710_FR.ts and the German ones into ZK710_DE.ts. A source
text without a translation here stays unfinished and shows in German.

Screens added later keep their texts in files of their own beside this one,
"texts_<area>.py", each with a TEXTS dictionary of the same shape; they are
read in name order after the table here.
"""
import glob
import importlib.util
import os
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# German source: (English, French)
TEXTS = {
    "Abbrechen": ("Cancel", "Annuler"),
    "Afrika": ("Africa", "Afrique"),
    "Amerika": ("America", "Amérique"),
    "Angemeldet": ("Logged in", "Connecté"),
    "Anpressdruck": ("Contact force", "Force d'appui"),
    "Anpressdruck %1, erlaubt über %2 bis unter %3": ("Contact force %1, allowed above %2 to below %3",
                                                      "Force d'appui %1, admis de plus de %2 à moins de %3"),
    "Anpressdruck außerhalb der Grenzen": ("Contact force out of limits", "Force d'appui hors limites"),
    "Antarktis": ("Antarctica", "Antarctique"),
    "Arktis": ("Arctic", "Arctique"),
    "Asien": ("Asia", "Asie"),
    "Atlantik": ("Atlantic", "Atlantique"),
    "Australien": ("Australia", "Australie"),
    "Backen zu früh geöffnet.": ("Jaws opened too early.", "Mâchoires ouvertes trop tôt."),
    "Backen zu lange geschlossen. Hebel öffnen.": ("Jaws closed too long. Open the lever.",
                                                   "Mâchoires fermées trop longtemps. Ouvrir le levier."),
    "Backen zu spät geöffnet.": ("Jaws opened too late.", "Mâchoires ouvertes trop tard."),
    "Bereit, Soll %1": ("Ready, set %1", "Prêt, consigne %1"),
    "Bestätigen": ("Confirm", "Confirmer"),
    "Bildschirmschoner nach": ("Screen saver after", "Économiseur d'écran après"),
    "Datum und Uhrzeit": ("Date and time", "Date et heure"),
    "Datum und Uhrzeit einstellen": ("Set the date and time", "Régler la date et l'heure"),
    "Dienstag": ("Tuesday", "mardi"),
    "Dieses Datum gibt es nicht": ("This date does not exist", "Cette date n'existe pas"),
    "Donnerstag": ("Thursday", "jeudi"),
    "Eingeben": ("Enter", "Saisir"),
    "Einheiten: °C, N": ("Units: °C, N", "Unités : °C, N"),
    "Einheiten: °F, lbf": ("Units: °F, lbf", "Unités : °F, lbf"),
    "Einstellungen": ("Settings", "Réglages"),
    "Europa": ("Europe", "Europe"),
    "Freitag": ("Friday", "vendredi"),
    "Gemessen %1 °C": ("Measured %1 °C", "Mesuré %1 °C"),
    "Gemessene Temperatur, Punkt %1": ("Measured temperature, point %1", "Température mesurée, point %1"),
    "Gescannt": ("Scanned", "Scanné"),
    "Hebel offen": ("Lever open", "Levier ouvert"),
    "Hebel offen, aber Druck auf den Backen. Heizung aus.": ("Lever open, but force on the jaws. Heating off.",
                                                             "Levier ouvert, mais force sur les mâchoires. Chauffage coupé."),
    "Hebel zu": ("Lever closed", "Levier fermé"),
    "Hebelschalter defekt": ("Lever switch defective", "Contact du levier défectueux"),
    "Heizt auf %1": ("Heating to %1", "Chauffe à %1"),
    "Höchstens 250 °C": ("At most 250 °C", "Au plus 250 °C"),
    "Indischer Ozean": ("Indian Ocean", "Océan Indien"),
    "Jahr": ("Year", "Année"),
    "Kalibrierung": ("Calibration", "Étalonnage"),
    "Kühlt auf %1": ("Cooling to %1", "Refroidit à %1"),
    "Letzte Siegelung: %1   %2   %3   %4 s": ("Last seal: %1   %2   %3   %4 s", "Dernier scellage : %1   %2   %3   %4 s"),
    "Minute": ("Minute", "Minute"),
    "Mittwoch": ("Wednesday", "mercredi"),
    "Monat": ("Month", "Mois"),
    "Montag": ("Monday", "lundi"),
    "Netzzeit: an": ("Network time: on", "Heure réseau : oui"),
    "Netzzeit: aus": ("Network time: off", "Heure réseau : non"),
    "Neu starten": ("Start again", "Recommencer"),
    "Neuer Sollwert: %1": ("New set point: %1", "Nouvelle consigne : %1"),
    "Nicht angemeldet": ("Not logged in", "Non connecté"),
    "Noch keine Siegelung": ("No seal yet", "Aucun scellage"),
    "OK": ("OK", "OK"),
    "Pazifik": ("Pacific", "Pacifique"),
    "Peeltest": ("Peel test", "Test de pelage"),
    "Prüfungen fällig": ("Tests due", "Tests à faire"),
    "Punkt %1: %2 °C": ("Point %1: %2 °C", "Point %1 : %2 °C"),
    "Restzeit": ("Time left", "Temps restant"),
    "Samstag": ("Saturday", "samedi"),
    "Schließen": ("Close", "Fermer"),
    "Seriennummer": ("Serial number", "Numéro de série"),
    "Seriennummer eingeben": ("Enter the serial number", "Saisir le numéro de série"),
    "Service": ("Service", "Service"),
    "Siegelprüfung": ("Seal check", "Test de scellage"),
    "Siegeltemperatur": ("Sealing temperature", "Température de scellage"),
    "Siegelung läuft": ("Sealing", "Scellage en cours"),
    "Siegelzeit": ("Sealing time", "Temps de scellage"),
    "Siegelzeit nicht eingehalten": ("Sealing time not kept", "Temps de scellage non respecté"),
    "Sollwert wird gelesen": ("Reading set point", "Lecture de la consigne"),
    "Sollzeit": ("Set time", "Temps réglé"),
    "Sonntag": ("Sunday", "dimanche"),
    "Speichern": ("Save", "Enregistrer"),
    "Sprache": ("Language", "Langue"),
    "Stand-by: %1 min": ("Standby: %1 min", "Veille : %1 min"),
    "Stand-by: aus": ("Standby: off", "Veille : arrêt"),
    "Start": ("Start", "Démarrer"),
    "Stunde": ("Hour", "Heure"),
    "Stückzahl erreicht": ("Piece count reached", "Quantité atteinte"),
    "Tag": ("Day", "Jour"),
    "Temperatur": ("Temperature", "Température"),
    "Temperatur %1, erlaubt über %2 bis unter %3": ("Temperature %1, allowed above %2 to below %3",
                                                    "Température %1, admis de plus de %2 à moins de %3"),
    "Temperatur außerhalb der Toleranz": ("Temperature out of tolerance", "Température hors tolérance"),
    "Temperatur wird geändert": ("Changing the temperature", "Changement de température"),
    "Temperaturtoleranz": ("Temperature tolerance", "Tolérance de température"),
    "Tintentest": ("Ink test", "Test d'encre"),
    "Toleranz: ±%1 °C": ("Tolerance: ±%1 °C", "Tolérance : ±%1 °C"),
    "Zeit erreicht, Hebel öffnen": ("Time reached, open the lever", "Temps atteint, ouvrir le levier"),
    "Zeitzone: %1": ("Time zone: %1", "Fuseau horaire : %1"),
    "Zeitzone: Region wählen": ("Time zone: choose the region", "Fuseau horaire : choisir la région"),
    "aus": ("off", "arrêt"),
    "ja": ("yes", "oui"),
    "nein": ("no", "non"),
    "Übernehmen": ("Apply", "Appliquer"),
    "Beenden": ("Finish", "Terminer"),
    "Hebel schließen": ("Close the lever", "Fermer le levier"),
    "In Ordnung": ("Good", "Conforme"),
    "Ist der Testbeutel in Ordnung?": ("Is the test pouch good?", "Le sachet de test est-il conforme ?"),
    "Jetzt prüfen": ("Test now", "Tester"),
    "Maschine sperren?": ("Lock the machine?", "Verrouiller la machine ?"),
    "Nicht in Ordnung": ("Not good", "Non conforme"),
    "Nicht sperren": ("Do not lock", "Ne pas verrouiller"),
    "Prüfungen": ("Tests", "Contrôles"),
    "Testsiegelung": ("Test seal", "Scellage de test"),
    "Siegelt": ("Sealing", "Scelle"),
    "Sperren": ("Lock", "Verrouiller"),
    "Testsiegelung fehlerhaft": ("Test seal failed", "Scellage de test défectueux"),
    "Testsiegelung in Ordnung": ("Test seal good", "Scellage de test conforme"),
    "Zweiter fehlerhafter Testbeutel in Folge.": ("Second bad test pouch in a row.", "Deuxième sachet de test non conforme de suite."),
    "außer Toleranz": ("out of tolerance", "hors tolérance"),
    "in Toleranz": ("in tolerance", "en tolérance"),
}

for extra in sorted(glob.glob(os.path.join(HERE, "texts_*.py"))):
    spec = importlib.util.spec_from_file_location(os.path.basename(extra)[:-3], extra)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    TEXTS.update(module.TEXTS)

CATALOGUES = {"ZK710_DE.ts": None, "QV520_EN.ts": 0, "ZK710_FR.ts": 1}


def fill(name, column):
    path = os.path.join(HERE, name)
    tree = ET.parse(path)
    missing = []
    for message in tree.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        if column is None:
            text = source
        elif source in TEXTS:
            text = TEXTS[source][column]
        else:
            missing.append(source)
            continue
        translation.text = text
        translation.attrib.pop("type", None)
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    for m in missing:
        print(f"{name}: no translation for {m!r}")


for catalogue, column in CATALOGUES.items():
    fill(catalogue, column)
