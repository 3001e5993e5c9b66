.pragma library

// The count-down of a running cycle, in tenths of a second, measured
// against a millisecond clock rather than by counting timer shots: a tick
// that comes late (a busy thread) counts every tenth that passed.

// Where a cycle's count-down starts from, seen at tick time `t` after the
// previous tick at `lastTickAt`: a clock that jumps (back, or ahead by more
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
