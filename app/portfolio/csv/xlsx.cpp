#include "portfolio/csv/xlsx.h"

#include "portfolio/armazem/modelo.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace
{

using LerXlsx = bool (*)(const QByteArray &, QString &, QString &);

/** The sheet reader, from the module installed beside this library; loaded at the first workbook, kept for the rest. */
LerXlsx leitorDeFolhas()
{
    static const LerXlsx leitor = []() -> LerXlsx {
        Dl_info info {};
        if (dladdr(reinterpret_cast<const void *>(&xlsxParaCsv), &info) == 0 || !info.dli_fname)
            return nullptr;
        QLibrary modulo(QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + u"/libquelvara-xlsx.so"_s);
        return modulo.load() ? reinterpret_cast<LerXlsx>(modulo.resolve("quelvaraXlsxParaCsv")) : nullptr;
    }();
    return leitor;
}

} // namespace

bool eArquivoZip(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

QString xlsxParaCsv(const QByteArray &bytes)
{
    const LerXlsx ler = leitorDeFolhas();
    if (!ler)
        throw ErroDados(u"Não foi possível ler ficheiros XLSX: falta o módulo libquelvara-xlsx.so da instalação."_s);
    QString csv;
    QString erro;
    if (!ler(bytes, csv, erro))
        throw ErroDados(erro);
    return csv;
}
