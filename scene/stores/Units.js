.pragma library

// Readings as the operator reads them, metric or imperial. `gap` goes
// between number and unit: the main screen writes "180°C", the seal check
// "180 °C".
function temperature(celsius, imperial, gap) {
    return imperial ? Math.round(celsius * 9 / 5 + 32) + gap + "°F" : celsius + gap + "°C"
}

function force(newton, imperial, gap) {
    return imperial ? (newton / 4.448).toFixed(2) + gap + "lbf" : newton + gap + "N"
}

// Tenths of a second as seconds with one decimal.
function seconds(tenths) {
    return (tenths / 10).toFixed(1)
}
