// The sheet reader behind xlsxParaCsv, in a module of its own: QuaZip and the Qt 5 compatibility library it needs
// are loaded only by whoever opens a workbook, not by every start of the commands.
#include "portfolio/csv/csv_import.h"

#include <QBuffer>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

const QString ilegivel = u"O ficheiro XLSX não se lê: "_s;

/** Why the workbook cannot be read, in the user's words; it does not leave this module. */
struct Ilegivel {
    explicit Ilegivel(QString texto)
        : mensagem(std::move(texto))
    {
    }
    QString mensagem;
};

/** One member of the archive, whole, refused beyond the size a transactions file may have. */
QByteArray membro(QuaZip &zip, const QString &nome)
{
    if (!zip.setCurrentFile(nome))
        return {};
    QuaZipFile ficheiro(&zip);
    if (!ficheiro.open(QIODevice::ReadOnly))
        throw Ilegivel(ilegivel + u"a parte %1 está danificada."_s.arg(nome));
    QByteArray bytes;
    char pedaco[1 << 16];
    while (true) {
        const qint64 lidos = ficheiro.read(pedaco, sizeof pedaco);
        if (lidos < 0)
            throw Ilegivel(ilegivel + u"a parte %1 está danificada."_s.arg(nome));
        if (lidos == 0)
            break;
        // A small archive can unpack to gigabytes: the count, not the archive's word for it, decides.
        if (bytes.size() + lidos > tamanhoMaximoCsv)
            throw Ilegivel(ilegivel + u"a folha passa de %1 MB."_s.arg(tamanhoMaximoCsv >> 20));
        bytes.append(pedaco, lidos);
    }
    return bytes;
}

/** The text of each shared string, rich runs joined; phonetic guides left out. */
QStringList textosPartilhados(const QByteArray &xml)
{
    QStringList textos;
    QXmlStreamReader leitor(xml);
    QString atual;
    int fonetica = 0;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            if (leitor.name() == u"si")
                atual.clear();
            else if (leitor.name() == u"rPh")
                ++fonetica;
            else if (leitor.name() == u"t" && fonetica == 0)
                atual += leitor.readElementText();
        } else if (leitor.isEndElement()) {
            if (leitor.name() == u"si")
                textos.append(atual);
            else if (leitor.name() == u"rPh")
                --fonetica;
        }
    }
    if (leitor.hasError())
        throw Ilegivel(ilegivel + u"a lista de textos está danificada."_s);
    return textos;
}

/** Whether a number format's code writes a date or a time: a d, m, y, h or s outside quotes and brackets. */
bool codigoDeData(const QString &codigo)
{
    static const QRegularExpression literais(uR"("[^"]*"|\[[^\]]*\]|\\.)"_s);
    QString limpo = codigo;
    limpo.remove(literais);
    return limpo.contains(QRegularExpression(u"[dmyhs]"_s, QRegularExpression::CaseInsensitiveOption));
}

/** For each cell style, by its index, whether it writes a date. */
QList<bool> estilosDeData(const QByteArray &xml)
{
    QSet<int> formatosData { 14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47 };
    QList<bool> estilos;
    QXmlStreamReader leitor(xml);
    bool emCelulas = false;
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            const auto atributos = leitor.attributes();
            if (leitor.name() == u"numFmt" && codigoDeData(atributos.value("formatCode"_L1).toString()))
                formatosData.insert(atributos.value("numFmtId"_L1).toInt());
            else if (leitor.name() == u"cellXfs")
                emCelulas = true;
            else if (leitor.name() == u"xf" && emCelulas)
                estilos.append(formatosData.contains(atributos.value("numFmtId"_L1).toInt()));
        } else if (leitor.isEndElement() && leitor.name() == u"cellXfs") {
            emCelulas = false;
        }
    }
    return estilos;
}

/** The first sheet's part, through the workbook and its relations; and whether the workbook counts from 1904. */
std::pair<QString, bool> primeiraFolha(QuaZip &zip)
{
    QString idRelacao;
    bool de1904 = false;
    QXmlStreamReader livro(membro(zip, u"xl/workbook.xml"_s));
    while (!livro.atEnd()) {
        livro.readNext();
        if (!livro.isStartElement())
            continue;
        if (livro.name() == u"workbookPr") {
            const QStringView valor = livro.attributes().value("date1904"_L1);
            de1904 = valor == u"1" || valor == u"true";
        } else if (livro.name() == u"sheet" && idRelacao.isEmpty()) {
            for (const QXmlStreamAttribute &a : livro.attributes())
                if (a.name() == u"id")
                    idRelacao = a.value().toString();
        }
    }
    QXmlStreamReader relacoes(membro(zip, u"xl/_rels/workbook.xml.rels"_s));
    while (!relacoes.atEnd()) {
        relacoes.readNext();
        if (relacoes.isStartElement() && relacoes.name() == u"Relationship" && relacoes.attributes().value("Id"_L1) == idRelacao) {
            QString alvo = relacoes.attributes().value("Target"_L1).toString();
            if (alvo.startsWith(u'/'))
                return { alvo.mid(1), de1904 };
            return { u"xl/"_s + alvo, de1904 };
        }
    }
    return { u"xl/worksheets/sheet1.xml"_s, de1904 };
}

/** "C12" → 2: the column's index from its letters. */
qsizetype colunaDe(QStringView referencia)
{
    qsizetype coluna = 0;
    for (const QChar c : referencia) {
        if (c < u'A' || c > u'Z')
            break;
        coluna = coluna * 26 + (c.unicode() - u'A' + 1);
        if (coluna > 16384) // the last column a sheet has
            return -1;
    }
    return coluna - 1;
}

/** A date serial as the calendar's moment: day 60 of the 1900 calendar is the 29 February 1900 that never was. */
QString dataDeSerie(double serie, bool de1904)
{
    if (!std::isfinite(serie) || serie < 0 || serie > 2958465) // up to 9999-12-31
        return QString::number(serie, 'g', 17);
    const qint64 segundos = std::llround(serie * 86400);
    qint64 dias = segundos / 86400;
    QDate origem;
    if (de1904) {
        origem = QDate(1904, 1, 1);
    } else {
        origem = QDate(1899, 12, 31);
        if (dias >= 60)
            --dias;
    }
    const QDateTime momento(origem.addDays(dias), QTime(0, 0).addSecs(static_cast<int>(segundos % 86400)), Qt::UTC);
    return momento.toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QString celulaCsv(const QString &texto)
{
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\n') && !texto.contains(u'\r'))
        return texto;
    return u'"' + QString(texto).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString folhaParaCsv(const QByteArray &bytes)
{
    QByteArray copia = bytes;
    QBuffer dispositivo(&copia);
    QuaZip zip(&dispositivo);
    if (!zip.open(QuaZip::mdUnzip))
        throw Ilegivel(ilegivel + u"não é um arquivo XLSX válido."_s);
    const auto [folha, de1904] = primeiraFolha(zip);
    const QStringList partilhados = textosPartilhados(membro(zip, u"xl/sharedStrings.xml"_s));
    const QList<bool> datas = estilosDeData(membro(zip, u"xl/styles.xml"_s));
    const QByteArray xml = membro(zip, folha);
    if (xml.isEmpty())
        throw Ilegivel(ilegivel + u"não tem folha."_s);

    QString csv;
    QXmlStreamReader leitor(xml);
    qsizetype linhaAtual = 0;
    QStringList celulas;
    QString tipo;
    qsizetype coluna = -1;
    int estilo = -1;
    QString valor;
    const auto fecharLinha = [&] {
        while (!celulas.isEmpty() && celulas.last().isEmpty())
            celulas.removeLast();
        for (QString &c : celulas)
            c = celulaCsv(c);
        csv += celulas.join(u',');
        csv += u'\n';
        celulas.clear();
    };
    while (!leitor.atEnd()) {
        leitor.readNext();
        if (leitor.isStartElement()) {
            const auto atributos = leitor.attributes();
            if (leitor.name() == u"row") {
                // Rows the sheet leaves out stay as blank lines, so that each line keeps the sheet's number.
                const qsizetype numero = atributos.value("r"_L1).toLongLong();
                for (qsizetype n = linhaAtual + 1; numero > 0 && n < numero && n - linhaAtual < 1'000'000; ++n)
                    csv += u'\n';
                linhaAtual = numero > 0 ? numero : linhaAtual + 1;
            } else if (leitor.name() == u"c") {
                tipo = atributos.value("t"_L1).toString();
                const QStringView referencia = atributos.value("r"_L1);
                coluna = referencia.isEmpty() ? celulas.size() : colunaDe(referencia);
                estilo = atributos.hasAttribute("s"_L1) ? atributos.value("s"_L1).toInt() : -1;
                valor.clear();
            } else if (leitor.name() == u"v") {
                valor = leitor.readElementText();
            } else if (leitor.name() == u"t" && tipo == u"inlineStr") {
                valor += leitor.readElementText();
            }
        } else if (leitor.isEndElement()) {
            if (leitor.name() == u"c" && coluna >= 0) {
                QString texto = valor;
                if (tipo == u"s") {
                    bool ok = false;
                    const qsizetype i = valor.toLongLong(&ok);
                    texto = ok && i >= 0 && i < partilhados.size() ? partilhados[i] : QString();
                } else if (tipo == u"b") {
                    texto = valor == u"1" ? u"TRUE"_s : u"FALSE"_s;
                } else if ((tipo.isEmpty() || tipo == u"n") && estilo >= 0 && estilo < datas.size() && datas[estilo] && !valor.isEmpty()) {
                    texto = dataDeSerie(valor.toDouble(), de1904);
                }
                while (celulas.size() < coluna)
                    celulas.append(QString());
                if (celulas.size() == coluna)
                    celulas.append(texto);
                else
                    celulas[coluna] = texto;
            } else if (leitor.name() == u"row") {
                fecharLinha();
            }
        }
    }
    if (leitor.hasError())
        throw Ilegivel(ilegivel + u"a folha está danificada (%1)."_s.arg(leitor.errorString()));
    return csv;
}

} // namespace

extern "C" Q_DECL_EXPORT bool quelvaraXlsxParaCsv(const QByteArray &bytes, QString &csv, QString &erro)
{
    try {
        csv = folhaParaCsv(bytes);
        return true;
    } catch (const Ilegivel &e) {
        erro = e.mensagem;
        return false;
    }
}
