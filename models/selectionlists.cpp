/*
 * Gives each selection list its file, XML root and entry names, attribute, role name and flush
 * flag; only the batch and sterilisation lists run "sudo sync" after saving.
 */
#include "models/selectionlists.h"

const SelectionListDescription TextModel::list = {"TexteXML.xml", "Texte", "Texte", "text", "ptext", false};
const SelectionListDescription ChargeModel::list = {"ChargenXML.xml", "Chargen", "Charge", "charge", "charge", true};
const SelectionListDescription SteriModel::list = {"SterisXML.xml", "Steris", "Steri", "steri", "pSteri", true};
const SelectionListDescription CeModel::list = {"CesXML.xml", "Ces", "Ces", "ce", "pce", false};
const SelectionListDescription RefModel::list = {"RefsXML.xml", "Refs", "Refs", "ref", "pref", false};
