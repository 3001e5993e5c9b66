import QtQuick 2.8

// The terminal's place in the plant network: a static address or DHCP (the
// address, mask and gateway as stored), the address in use, the remote share
// and its account. Inputs are checked here before anything is saved; the
// account's password is never kept.
QtObject {
    id: network

    property var out: null
    property var outputs: null          // for trace entries

    readonly property alias staticIp: d.staticIp
    readonly property alias address: d.address      // four texts each
    readonly property alias subnet: d.subnet
    readonly property alias gateway: d.gateway
    readonly property alias firstIp: d.firstIp
    readonly property alias secondIp: d.secondIp
    readonly property alias sharePath: d.sharePath
    readonly property alias shareActive: d.shareActive
    readonly property alias shareMounted: d.shareMounted
    readonly property alias credentialsUser: d.credentialsUser
    readonly property alias credentialsSaved: d.credentialsSaved
    // The last refusal: "" or what was wrong ("address", "subnet",
    // "gateway", "path", "credentials").
    readonly property alias refused: d.refused

    property QtObject _d: QtObject {
        id: d
        property bool staticIp: false
        property var address: ["", "", "", ""]
        property var subnet: ["", "", "", ""]
        property var gateway: ["", "", "", ""]
        property string firstIp: ""
        property string secondIp: ""
        property string sharePath: ""
        property bool shareActive: false
        property bool shareMounted: false
        property string credentialsUser: ""
        property bool credentialsSaved: false
        property string refused: ""
    }

    function send(name, args) {
        if (out)
            out.send(name, args || [])
    }

    // --- checks -------------------------------------------------------------

    // One part of a dotted address: one to three digits, 0 to 255.
    function octetValid(text) {
        return /^[0-9]{1,3}$/.test(text) && parseInt(text, 10) <= 255
    }

    function addressValid(parts) {
        return parts.length === 4 && parts.every(octetValid)
    }

    // A mask is a run of ones followed by zeros only.
    function subnetValid(parts) {
        if (!addressValid(parts))
            return false
        var bits = ""
        for (var i = 0; i < 4; ++i) {
            var b = parseInt(parts[i], 10).toString(2)
            bits += "00000000".substring(b.length) + b
        }
        return /^1+0*$/.test(bits)
    }

    // Dotted text of four parts, without leading zeros.
    function dotted(parts) {
        return parts.map(function (p) { return "" + parseInt(p, 10) }).join(".")
    }

    // A share as the mount takes it: two slashes, server, slash, share; no
    // blanks, which would split the mount's arguments.
    function sharePathValid(path) {
        return /^\/\/[^\/\s]+\/[^\s]+$/.test(path)
    }

    // Account fields go into a line-based file: no line breaks.
    function credentialValid(text, required) {
        return (!required || text.length > 0) && !/[\r\n]/.test(text)
    }

    // --- saving -------------------------------------------------------------

    // Static address (with address, mask and gateway) or DHCP. Refused
    // unless the static fields are complete and valid. True when saved.
    function saveAddress(isStatic, addressParts, subnetParts, gatewayParts) {
        if (isStatic) {
            if (!addressValid(addressParts)) { d.refused = "address"; return false }
            if (!subnetValid(subnetParts)) { d.refused = "subnet"; return false }
            if (!addressValid(gatewayParts)) { d.refused = "gateway"; return false }
        }
        d.refused = ""
        // The stored file always holds complete addresses; with DHCP the
        // fields as they are when complete, or none.
        var complete = addressValid(addressParts) && subnetValid(subnetParts) && addressValid(gatewayParts)
        var a = complete ? dotted(addressParts) : "0.0.0.0"
        var s = complete ? dotted(subnetParts) : "0.0.0.0"
        var g = complete ? dotted(gatewayParts) : "0.0.0.0"
        var changed = isStatic !== d.staticIp
                || (isStatic && (a !== d.address.join(".") || s !== d.subnet.join(".") || g !== d.gateway.join(".")))
        send("saveIpSettingsSignal", [isStatic, a, s, g])
        send("saveStaticIpStateSignal", [isStatic])
        d.staticIp = isStatic
        if (complete) {
            d.address = a.split(".")
            d.subnet = s.split(".")
            d.gateway = g.split(".")
        }
        if (changed && outputs)
            outputs.addTrace("OK", "Changed IP", 0, 0, 0)
        return true
    }

    // Writes the address into the kernel command line; the device restarts.
    function writeBootAddress(addressParts) {
        if (!addressValid(addressParts)) {
            d.refused = "address"
            return false
        }
        d.refused = ""
        if (outputs)
            outputs.addTrace("OK", "Changed IP", 0, 0, 0)
        send("changeIpCmdLineSignal", [dotted(addressParts)])
        return true
    }

    function readAddressInUse() {
        d.firstIp = ""
        d.secondIp = ""
        send("readIpSignal")
    }

    // Takes effect at the next start.
    function saveShare(active, path) {
        var p = path.trim()
        if (active && !sharePathValid(p)) {
            d.refused = "path"
            return false
        }
        if (p !== "" && !sharePathValid(p)) {
            d.refused = "path"
            return false
        }
        d.refused = ""
        d.shareActive = active
        d.sharePath = p
        send("saveNetworkPathSettingsSignal", [active, p])
        return true
    }

    // The share's account: user name and password required, domain optional.
    function saveCredentials(user, password, domain) {
        if (!credentialValid(user, true) || !credentialValid(password, true) || !credentialValid(domain, false)) {
            d.refused = "credentials"
            return false
        }
        d.refused = ""
        send("saveNewCredentialsSignal", [user, password, domain])
        d.credentialsUser = user
        d.credentialsSaved = true
        if (outputs)
            outputs.addTrace("OK", "Changed Credentials", 0, 0, 0)
        return true
    }

    // --- answers of the network service -------------------------------------

    function staticLoaded(state) { d.staticIp = state }
    function addressLoaded(parts) { d.address = parts }
    function subnetLoaded(parts) { d.subnet = parts }
    function gatewayLoaded(parts) { d.gateway = parts }
    function ipFound(which, ip) {
        if (which === 1)
            d.firstIp = ip
        else
            d.secondIp = ip
    }
    function shareLoaded(state, path) {
        d.shareActive = state
        d.sharePath = path
    }
    function shareMountedLoaded(state) { d.shareMounted = state }
}
