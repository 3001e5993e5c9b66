/*
 * Installs SIGTERM and SIGINT handlers that write the signal number as one byte into one end of a
 * socket pair. A notifier on the other end wakes the event loop, which reads the byte and emits
 * quitRequested with it.
 */
#include "app/unixsignalquitter.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void handleSignal(int number)
{
    const char byte = char(number);
    const ssize_t ignored = ::write(signalPipe[0], &byte, 1);
    (void)ignored;
}
} // namespace

UnixSignalQuitter::UnixSignalQuitter(QObject *parent)
    : QObject(parent)
{
    // If the pair cannot be made, no handler is installed and both signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &UnixSignalQuitter::onActivated);
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls interrupted by the signal instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

UnixSignalQuitter::~UnixSignalQuitter()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}

void UnixSignalQuitter::onActivated()
{
    char byte = 0;
    if (::read(signalPipe[1], &byte, 1) == 1)
        emit quitRequested(int(byte));
}
