#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/**
 * Local stand-ins for the token-safety services, for the rug-check screen: a Solana token (JOJO) and an EVM token
 * that trades on Ethereum and BNB Chain, answered from the services' recorded shapes.
 */
class CenarioRug : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Points the node, RugCheck, DexScreener, GoPlus and the simulator at the stand-ins; call it before checking. */
    Q_INVOKABLE static void servir();
    /** The Solana token's mint and the EVM token's address. */
    Q_INVOKABLE static QString tokenSolana();
    Q_INVOKABLE static QString tokenEvm();
};
