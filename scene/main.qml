// External HDMI monitor: the large images.
RootWindow {
    externalMonitor: true
}
