# German source: (English, French) for the menu's page titles.
TEXTS = {
    "Einrichtung": ("Setup", "Configuration"),
}
