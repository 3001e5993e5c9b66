// Built-in display: the small images.
RootWindow {
    externalMonitor: false
}
