.pragma library

// How a sealing cycle (or a test seal) is judged.

// Whole degrees and newtons as the controller and the operator count them
// (towards zero).
function whole(value) {
    return value < 0 ? Math.ceil(value) : Math.floor(value)
}

// The integer average of `sum` over `count` samples (0 without samples).
function average(sum, count) {
    return count > 0 ? whole(sum / count) : 0
}

// The force window in newtons, both ends excluded.
var forceLow = 250
var forceHigh = 650

// Judges a finished cycle against the force, temperature and time windows
// (all strict). Returns the failing checks in check order, each with its
// status code and symbol; an empty list is a good cycle. A cycle without a
// single sample has no averages and fails on force and temperature.
function failures(counted, temp, newton, setTemp, tolerance, remaining) {
    var list = []
    if (!(counted && newton > forceLow && newton < forceHigh))
        list.push({ code: "ER 9", symbol: "pressure" })
    if (!(counted && temp > setTemp - tolerance && temp < setTemp + tolerance))
        list.push({ code: "ER 20", symbol: "temperature" })
    if (!(remaining > -30 && remaining < 1))
        list.push({ code: "ER 1", symbol: "time" })
    return list
}
