pragma Singleton
import QtQuick 2.8
import MyLang 1.0

// Sizes, colours and fonts of the whole scene, for a 480 x 272 touch display
// read from a step away and worked with gloves.
QtObject {
    // Geometry
    readonly property int screenWidth: 480
    readonly property int screenHeight: 272
    readonly property int touch: 48            // smallest touch target
    readonly property int headerHeight: 36
    readonly property int margin: 6
    readonly property int spacing: 6
    readonly property int radius: 6
    readonly property int border: 2
    readonly property int symbol: 26

    // Colours: light on dark, state by colour and by word or symbol.
    readonly property color background: "#0f1318"
    readonly property color surface: "#1c232b"
    readonly property color surfaceRaised: "#2a333e"
    readonly property color pressed: "#3b4756"
    readonly property color line: "#465363"
    readonly property color text: "#ffffff"
    readonly property color textDim: "#b9c3ce"
    readonly property color textOnLight: "#101418"
    readonly property color accent: "#2f80e0"
    readonly property color good: "#27a348"
    readonly property color heating: "#e5443c"
    readonly property color cooling: "#3d8ef0"
    readonly property color warning: "#f2a516"
    readonly property color error: "#d8322b"
    readonly property color cycleRunning: "#d3d3d3"
    readonly property color dim: "#b0000000"
    readonly property color simulation: "#ff7a00"

    // Fonts: one family per script, from the system's font packages, so a
    // language never shows empty boxes and Han characters take the forms
    // their readers expect. The language store sets `language`.
    property int language: MyLang.GER
    readonly property string family: {
        switch (language) {
        case MyLang.ARA: return "Noto Sans Arabic UI"
        case MyLang.THA: return "Noto Sans Thai UI"
        case MyLang.CHI: return "Noto Sans CJK SC"
        case MyLang.CAN: return "Noto Sans CJK HK"
        case MyLang.JPN: return "Noto Sans CJK JP"
        case MyLang.KOR: return "Noto Sans CJK KR"
        default: return "DejaVu Sans"
        }
    }
    // Arabic and Hebrew read from right to left: the screens are mirrored.
    readonly property bool rightToLeft: language === MyLang.ARA || language === MyLang.HEB
    readonly property int small: 13
    readonly property int normal: 16
    readonly property int large: 20
    readonly property int title: 22
    readonly property int value: 40
    readonly property int huge: 64
}
