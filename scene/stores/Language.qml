import QtQuick 2.8
import MyLang 1.0
import "../components"

// The scene's language: applied through the translator, kept with the
// device settings under the language's name.
QtObject {
    id: language

    // The device settings, saved again with a new first language.
    property var device: null
    readonly property alias current: d.current

    property QtObject _d: QtObject {
        id: d
        property int current: MyLang.GER
    }

    // Value, the name kept with the device settings, and the name the
    // language has for itself (the chooser offers each in its own words).
    readonly property var names: [
        [MyLang.GER, "German", "Deutsch"], [MyLang.ENG, "English", "English"],
        [MyLang.SPA, "Spanish", "Español"], [MyLang.ARA, "Arabic", "العربية"],
        [MyLang.CHI, "Chinese", "简体中文"], [MyLang.FIN, "Finnish", "Suomi"],
        [MyLang.FRE, "French", "Français"], [MyLang.HEB, "Hebrew", "עברית"],
        [MyLang.ITA, "Italian", "Italiano"], [MyLang.JPN, "Japanese", "日本語"],
        [MyLang.NOR, "Norwegian", "Norsk"], [MyLang.POL, "Polish", "Polski"],
        [MyLang.POR, "Portuguese", "Português"], [MyLang.RUS, "Russian", "Русский"],
        [MyLang.SWE, "Swedish", "Svenska"], [MyLang.THA, "Thai", "ไทย"],
        [MyLang.KOR, "Korean", "한국어"], [MyLang.CAN, "Cantonese", "粵語"],
        [MyLang.TUR, "Turkish", "Türkçe"], [MyLang.NID, "Dutch", "Nederlands"],
        [MyLang.HUN, "Hungarian", "Magyar"], [MyLang.EST, "Estonian", "Eesti"],
        [MyLang.CZE, "Czech", "Čeština"], [MyLang.VIE, "Vietnamese", "Tiếng Việt"]
    ]

    // What the choosers offer: every language by its own name.
    readonly property var choices: names.map(function (n) { return { text: n[2], value: n[0] } })

    // The language's own name, by its value or by its kept name.
    function ownName(valueOrName) {
        for (var i = 0; i < names.length; ++i)
            if (names[i][0] === valueOrName || names[i][1] === valueOrName)
                return names[i][2]
        return ""
    }

    function nameOf(value) {
        for (var i = 0; i < names.length; ++i)
            if (names[i][0] === value)
                return names[i][1]
        return "German"
    }
    function languageOf(name) {
        for (var i = 0; i < names.length; ++i)
            if (names[i][1] === name)
                return names[i][0]
        return -1
    }

    function apply(value) {
        if (value !== d.current)
            console.log("Language: " + nameOf(value))
        d.current = value
        Style.language = value
        mytrans.updateLanguage(value)
    }

    // The first language of the loaded device settings.
    function deviceSettingsLoaded(stringDataList) {
        var value = languageOf(stringDataList[1])
        if (value >= 0)
            apply(value)
    }

    // The first language kept with the device settings (German before they
    // are known).
    function firstLanguage() {
        var value = device && device.deviceSettingsKnown ? languageOf(device.deviceStrings[device.firstLanguageIndex]) : -1
        return value >= 0 ? value : MyLang.GER
    }

    function applyFirst() {
        apply(firstLanguage())
    }

    function chooseLanguage(value) {
        apply(value)
        device.saveString(device.firstLanguageIndex, nameOf(value))
    }
}
