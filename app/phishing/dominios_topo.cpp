#include "phishing/dominios_topo.h"

#include <QFile>
#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

struct SufixosPublicos {
    QSet<QString> sufixos;
    /// "ck" for "*.ck": every name directly under it is a public suffix.
    QSet<QString> curingas;
    /// "www.ck" for "!www.ck": a name a wildcard would take, which is registered instead.
    QSet<QString> excecoes;
    QSet<QString> topo;
    /// The most labels a rule reaches, a wildcard's own counted: longer tails of a host cannot match.
    qsizetype maisRotulos = 1;
};

// The shipped list, written by scripts/dominios_topo.py; read once, by whichever thread asks first.
SufixosPublicos lerSufixos()
{
    QFile ficheiro(u":/assets/data/dominios-topo.txt"_s);
    // The list is compiled into the library; failing to open it is a broken build, not a user's problem.
    Q_ASSERT(ficheiro.exists());
    SufixosPublicos s;
    if (!ficheiro.open(QIODevice::ReadOnly))
        return s;
    for (const QByteArray &linha : ficheiro.readAll().split('\n')) {
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        const QString regra = QString::fromLatin1(linha);
        QString nome;
        if (regra.startsWith(u'!'))
            s.excecoes.insert(nome = regra.sliced(1));
        else if (regra.startsWith(u"*."))
            s.curingas.insert(nome = regra.sliced(2));
        else
            s.sufixos.insert(nome = regra);
        s.topo.insert(nome.sliced(nome.lastIndexOf(u'.') + 1));
        s.maisRotulos = std::max(s.maisRotulos, nome.count(u'.') + 2);
    }
    return s;
}

const SufixosPublicos &sufixosPublicos()
{
    static const SufixosPublicos s = lerSufixos();
    return s;
}

} // namespace

bool eDominioDeTopo(QStringView rotulo)
{
    return sufixosPublicos().topo.contains(rotulo.toString().toLower());
}

QString dominioRegistavel(const QString &host)
{
    const SufixosPublicos &s = sufixosPublicos();
    const QString nome = host.toLower();
    // Where each label starts, the last one first.
    QList<qsizetype> inicios { nome.lastIndexOf(u'.') + 1 };
    while (inicios.size() <= s.maisRotulos && inicios.last() > 0) {
        const qsizetype ponto = inicios.last() - 1;
        inicios.append(ponto == 0 ? 0 : nome.lastIndexOf(u'.', ponto - 1) + 1);
    }
    // Labels of the suffix, counted from the right.
    qsizetype sufixo = 1;
    for (qsizetype rotulos = 1; rotulos <= inicios.size(); ++rotulos) {
        const QString cauda = nome.sliced(inicios[rotulos - 1]);
        // An exception wins over every other rule, and is a public suffix less its first label.
        if (s.excecoes.contains(cauda)) {
            sufixo = rotulos - 1;
            break;
        }
        if (s.sufixos.contains(cauda))
            sufixo = rotulos;
        if (s.curingas.contains(cauda) && rotulos < inicios.size())
            sufixo = rotulos + 1;
    }
    return sufixo >= inicios.size() ? nome : nome.sliced(inicios[sufixo]);
}
