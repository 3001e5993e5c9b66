import QtQuick 2.8
import MyLang 1.0

// The scene's language: applied through the translator, kept with the
// device settings under the language's name.
QtObject {
    id: language

    property var out: null
    property int current: MyLang.GER
    // The device settings as last loaded, re-saved with a new first language.
    property var deviceStrings: []
    property var deviceBools: []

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
        current = value
        mytrans.updateLanguage(value)
    }

    function deviceSettingsLoaded(stringDataList, boolDataList) {
        deviceStrings = stringDataList
        deviceBools = boolDataList
        var value = languageOf(stringDataList[1])
        if (value >= 0)
            apply(value)
    }

    function chooseLanguage(value) {
        apply(value)
        if (deviceStrings.length !== 9 || deviceBools.length !== 5 || !out)
            return   // nothing loaded yet to keep the other settings with
        var s = deviceStrings.slice(0)
        s[1] = nameOf(value)
        deviceStrings = s
        out.send("saveDeviceSettingsSignal", s.concat(deviceBools))
    }
}
