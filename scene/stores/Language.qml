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

    readonly property var names: [
        [MyLang.GER, "German"], [MyLang.ENG, "English"], [MyLang.SPA, "Spanish"], [MyLang.ARA, "Arabic"],
        [MyLang.CHI, "Chinese"], [MyLang.FIN, "Finnish"], [MyLang.FRE, "French"], [MyLang.HEB, "Hebrew"],
        [MyLang.ITA, "Italian"], [MyLang.JPN, "Japanese"], [MyLang.NOR, "Norwegian"], [MyLang.POL, "Polish"],
        [MyLang.POR, "Portuguese"], [MyLang.RUS, "Russian"], [MyLang.SWE, "Swedish"], [MyLang.THA, "Thai"],
        [MyLang.KOR, "Korean"], [MyLang.CAN, "Cantonese"], [MyLang.TUR, "Turkish"], [MyLang.NID, "Dutch"],
        [MyLang.HUN, "Hungarian"], [MyLang.EST, "Estonian"], [MyLang.CZE, "Czech"], [MyLang.VIE, "Vietnamese"]
    ]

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
