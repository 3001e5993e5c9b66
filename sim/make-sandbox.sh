#!/bin/sh
# Builds (or completes) a sandbox root for the terminal and the simulated
# sealer: the device's folders, its device and backlight files, and the
# stand-ins for the system tools in ROOT/usr/bin. Running it again on the same
# root changes nothing but the stand-ins, which are installed afresh.
set -eu
if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: make-sandbox.sh ROOT" >&2
    exit 2
fi
root=$1
here=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)

# No stick is plugged: its mount point ROOT/data/media/usb0 appears with the
# simulated stick ("stick in" on the control channel).
mkdir -p "$root/home/orvo/Network" "$root/data/media" \
    "$root/dev/usb" "$root/tmp" "$root/boot" "$root/etc" "$root/sim" "$root/usr/bin" \
    "$root/etc/network" "$root/etc/samba" "$root/etc/systemd" \
    "$root/sys/class/backlight/ft801.0" "$root/usr/share/X11/xorg.conf.d"

# Device files start empty; an existing one keeps what a run wrote to it.
for file in dev/ft801 dev/fb1 sys/class/backlight/ft801.0/brightness sim/commands.log; do
    [ -e "$root/$file" ] || : >"$root/$file"
done

# Removed first: copying onto an old symbolic link would write through it.
install_standin() {
    rm -f "$root/usr/bin/$2"
    cp "$here/standins/$1" "$root/usr/bin/$2"
    chmod 755 "$root/usr/bin/$2"
}
install_standin sudo sudo
for tool in hwclock timedatectl reboot shutdown mount umount mountpoint ifconfig smbpasswd \
    apt apt-get dpkg-query ping xset systemctl date cp diff chmod sync; do
    install_standin tool "$tool"
done
