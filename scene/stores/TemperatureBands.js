.pragma library

// The controller's set point is corrected per temperature band: below 120,
// 120 to 154, 155 to 184, and from 185 degrees upwards.
function band(temperature) {
    if (temperature < 120)
        return 1
    if (temperature < 155)
        return 2
    if (temperature < 185)
        return 3
    return 4
}

// The offset of `temperature`'s band out of the four offsets [d1, d2, d3, d4].
function offsetFor(temperature, offsets) {
    return offsets[band(temperature) - 1]
}
