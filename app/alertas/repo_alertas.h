#pragma once

#include "alertas/alerta.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class Preferencias;

/** Says that the stored alerts changed in this process, so an open alerts screen can show the new list. */
class AvisoAlertas : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static AvisoAlertas &instancia();

Q_SIGNALS:
    void alterados();
};

/**
 * The alerts, stored as one JSON array under "alertas" of the preferences. Every change reads the stored list again
 * and applies only its own edit, by id, so two writers (the scheduler, the screen, another process) never undo each
 * other with a stale copy.
 */
class RepoAlertas
{
public:
    /// Over the preferences installed in plataforma().
    RepoAlertas();
    explicit RepoAlertas(Preferencias *preferencias);

    /** The stored alerts in order, after reloading the preferences from disk; empty when none were ever stored. */
    [[nodiscard]] QList<Alerta> ler() const;
    /** Replaces the whole stored list. */
    void guardar(const QList<Alerta> &alertas) const;

    // Each throws ErroAlertas when the stored list cannot be read, and then writes nothing; a failed write throws
    // ErroPreferencias.
    void adicionar(const Alerta &alerta) const;
    /** Switching on clears the last firing; switching off keeps it. */
    void definirLigado(const QString &id, bool ligado) const;
    void remover(const QString &id) const;
    /** The alerts that fired are switched off and marked with the moment they fired. */
    void marcarDisparados(const QStringList &ids, Instante quando) const;

private:
    void alterar(const std::function<void(QList<Alerta> &)> &mudanca) const;
    [[nodiscard]] Preferencias &preferencias() const;

    Preferencias *m_preferencias;
};
