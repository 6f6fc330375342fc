#include "util/preferencias.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

ErroPreferencias::ErroPreferencias(const QString &arquivo)
    : std::runtime_error(u"Não foi possível guardar as preferências em %1."_s.arg(QDir::toNativeSeparators(arquivo)).toStdString())
{
}

Preferencias::Preferencias(const QString &arquivo)
    : m_settings(arquivo, QSettings::IniFormat)
{
}

QString Preferencias::caminhoPadrao()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(u"preferencias.ini"_s);
}

std::optional<QString> Preferencias::texto(const QString &chave) const
{
    if (!m_settings.contains(chave))
        return std::nullopt;
    return m_settings.value(chave).toString();
}

std::optional<QStringList> Preferencias::textos(const QString &chave) const
{
    if (!m_settings.contains(chave))
        return std::nullopt;
    return m_settings.value(chave).toStringList();
}

std::optional<qint64> Preferencias::inteiro(const QString &chave) const
{
    if (!m_settings.contains(chave))
        return std::nullopt;
    bool ok = false;
    const qint64 valor = m_settings.value(chave).toLongLong(&ok);
    return ok ? std::optional(valor) : std::nullopt;
}

void Preferencias::guardarTexto(const QString &chave, const QString &valor)
{
    guardar(chave, valor);
}

void Preferencias::guardarTextos(const QString &chave, const QStringList &valores)
{
    guardar(chave, valores);
}

void Preferencias::guardarInteiro(const QString &chave, qint64 valor)
{
    guardar(chave, valor);
}

void Preferencias::remover(const QString &chave)
{
    m_settings.remove(chave);
    gravarNoDisco();
}

void Preferencias::recarregar()
{
    m_settings.sync();
}

void Preferencias::guardar(const QString &chave, const QVariant &valor)
{
    m_settings.setValue(chave, valor);
    gravarNoDisco();
}

void Preferencias::gravarNoDisco()
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw ErroPreferencias(m_settings.fileName());
}
