import QtQuick 2.8
import "."

// Small line symbols drawn to scale, so no image files are needed:
// temperature, pressure, time, usb, printer, docu, user, ok, error,
// heating, cooling, menu, back, up, down, left, right, lock.
Canvas {
    id: symbol

    property string kind: ""
    property color tone: Style.text

    // Arrows that mean a direction on the screen (back, previous, next)
    // point the other way when the layout reads from right to left.
    readonly property bool mirrored: LayoutMirroring.enabled && (kind === "back" || kind === "left" || kind === "right")

    implicitWidth: Style.symbol
    implicitHeight: Style.symbol
    onMirroredChanged: requestPaint()
    onKindChanged: requestPaint()
    onToneChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var g = getContext("2d")
        var w = width, h = height, s = Math.min(w, h)
        g.reset()
        g.save()
        g.translate((w - s) / 2, (h - s) / 2)
        g.scale(s / 24, s / 24)          // drawn on a 24 x 24 grid
        if (mirrored) {
            g.translate(24, 0)
            g.scale(-1, 1)
        }
        g.strokeStyle = tone
        g.fillStyle = tone
        g.lineWidth = 2
        g.lineCap = "round"
        g.lineJoin = "round"
        g.beginPath()
        switch (kind) {
        case "temperature":
            g.moveTo(10, 15); g.lineTo(10, 4); g.arc(12, 4, 2, Math.PI, 0); g.lineTo(14, 15)
            g.stroke(); g.beginPath(); g.arc(12, 18, 4, 0, 2 * Math.PI); g.fill()
            g.beginPath(); g.moveTo(12, 17); g.lineTo(12, 8); g.stroke()
            break
        case "pressure":
            g.rect(3, 2, 18, 4); g.rect(3, 18, 18, 4); g.stroke()
            g.beginPath(); g.moveTo(12, 7); g.lineTo(12, 16); g.moveTo(9, 13); g.lineTo(12, 16); g.lineTo(15, 13)
            g.stroke()
            break
        case "time":
            g.arc(12, 13, 9, 0, 2 * Math.PI); g.moveTo(12, 13); g.lineTo(12, 8); g.moveTo(12, 13); g.lineTo(16, 15)
            g.moveTo(10, 2); g.lineTo(14, 2); g.stroke()
            break
        case "usb":
            g.moveTo(12, 2); g.lineTo(12, 22); g.moveTo(12, 16); g.lineTo(6, 11); g.lineTo(6, 8)
            g.moveTo(12, 13); g.lineTo(18, 9); g.lineTo(18, 6); g.stroke()
            g.beginPath(); g.arc(12, 20, 2.5, 0, 2 * Math.PI); g.fill()
            break
        case "printer":
            g.rect(6, 2, 12, 6); g.rect(2, 8, 20, 9); g.rect(6, 14, 12, 8); g.stroke()
            break
        case "docu":
            g.moveTo(5, 2); g.lineTo(15, 2); g.lineTo(19, 6); g.lineTo(19, 22); g.lineTo(5, 22); g.closePath()
            g.moveTo(8, 10); g.lineTo(16, 10); g.moveTo(8, 14); g.lineTo(16, 14); g.moveTo(8, 18); g.lineTo(13, 18)
            g.stroke()
            break
        case "user":
            g.arc(12, 7, 4, 0, 2 * Math.PI); g.stroke(); g.beginPath()
            g.moveTo(4, 22); g.bezierCurveTo(4, 12, 20, 12, 20, 22); g.stroke()
            break
        case "ok":
            g.lineWidth = 3; g.moveTo(4, 13); g.lineTo(10, 19); g.lineTo(20, 5); g.stroke()
            break
        case "error":
            g.moveTo(12, 2); g.lineTo(23, 21); g.lineTo(1, 21); g.closePath(); g.stroke()
            g.beginPath(); g.moveTo(12, 9); g.lineTo(12, 14); g.stroke()
            g.beginPath(); g.arc(12, 17.5, 1.3, 0, 2 * Math.PI); g.fill()
            break
        case "heating":
            g.moveTo(12, 22); g.lineTo(12, 4); g.moveTo(6, 10); g.lineTo(12, 4); g.lineTo(18, 10); g.stroke()
            break
        case "cooling":
            g.moveTo(12, 2); g.lineTo(12, 20); g.moveTo(6, 14); g.lineTo(12, 20); g.lineTo(18, 14); g.stroke()
            break
        case "menu":
            g.moveTo(4, 6); g.lineTo(20, 6); g.moveTo(4, 12); g.lineTo(20, 12); g.moveTo(4, 18); g.lineTo(20, 18)
            g.stroke()
            break
        case "back":
            g.moveTo(20, 12); g.lineTo(4, 12); g.moveTo(10, 6); g.lineTo(4, 12); g.lineTo(10, 18); g.stroke()
            break
        case "up":
            g.moveTo(4, 17); g.lineTo(12, 7); g.lineTo(20, 17); g.closePath(); g.fill()
            break
        case "down":
            g.moveTo(4, 7); g.lineTo(12, 17); g.lineTo(20, 7); g.closePath(); g.fill()
            break
        case "left":
            g.moveTo(16, 4); g.lineTo(7, 12); g.lineTo(16, 20); g.closePath(); g.fill()
            break
        case "right":
            g.moveTo(8, 4); g.lineTo(17, 12); g.lineTo(8, 20); g.closePath(); g.fill()
            break
        case "lock":
            g.rect(5, 11, 14, 11); g.moveTo(8, 11); g.lineTo(8, 7); g.arc(12, 7, 4, Math.PI, 0); g.lineTo(16, 11)
            g.stroke()
            break
        }
        g.restore()
    }
}
