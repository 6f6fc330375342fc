#pragma once

#include <QObject>

/**
 * Deleter for a QObject that has just emitted the signal a coroutine awaited (a network reply, a keychain job).
 * QCoro 0.8 resumes the coroutine inside that signal, so the object's own code is still on the stack: only a
 * later delete is safe. Use as std::unique_ptr<QNetworkReply, ApagarDepois>.
 */
struct ApagarDepois {
    void operator()(QObject *objeto) const { objeto->deleteLater(); }
};
