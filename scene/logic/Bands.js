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

// Whole degrees as the controller and the operator count them (towards zero).
function whole(value) {
    return value < 0 ? Math.ceil(value) : Math.floor(value)
}

// The integer average of `sum` over `count` samples (0 without samples).
function average(sum, count) {
    return count > 0 ? whole(sum / count) : 0
}

// Judges a finished cycle against the force, temperature and time windows
// (all strict). Returns the failing checks in check order, each with its
// status code and symbol; an empty list is a good cycle. A cycle without a
// single sample has no averages and fails on force and temperature.
function failures(counted, temp, newton, setTemp, tolerance, remaining) {
    var list = []
    if (!(counted && newton > 250 && newton < 650))
        list.push({ code: "ER 9", symbol: "pressure" })
    if (!(counted && temp > setTemp - tolerance && temp < setTemp + tolerance))
        list.push({ code: "ER 20", symbol: "temperature" })
    if (!(remaining > -30 && remaining < 1))
        list.push({ code: "ER 1", symbol: "time" })
    return list
}

// Where a cycle's count-down starts from, seen at tick time `t` after the
// previous tick at `lastTickAt`: a clock that is set (back, or ahead by more
// than a minute, longer than any cycle) counts as one tick.
function shiftedStart(startedAt, lastTickAt, t) {
    if (t < lastTickAt || t - lastTickAt > 60000)
        return startedAt + (t - lastTickAt) - 100
    return startedAt
}

// The remaining tenths a tick at `t` should show for a cycle started at
// `startedAt` with `settedTime` tenths.
function remainingAt(settedTime, startedAt, t) {
    return settedTime - Math.floor((t - startedAt) / 100)
}
