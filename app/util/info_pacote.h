#pragma once

#include <QString>

#include <QCoro/QCoroTask>

/** The product's version name and build number, as the about dialog shows them. */
struct InfoPacote {
    QString versao;
    QString build;
};

/** "Quelvara 1.4.3 (10)": what `--version` prints, for the app and its command-line companion alike. */
[[nodiscard]] QString textoVersao();

/** Where the package information comes from; the answer may take a while. */
class FonteInfoPacote
{
public:
    virtual ~FonteInfoPacote() = default;
    [[nodiscard]] virtual QCoro::Task<InfoPacote> ler() const = 0;
};

/** The version and build number the build was made with. */
class InfoPacoteCompilado final : public FonteInfoPacote
{
public:
    [[nodiscard]] QCoro::Task<InfoPacote> ler() const override;
};
