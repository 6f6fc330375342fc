#pragma once

#include "util/info_pacote.h"

#include <chrono>

/** The build's own package information, answered only after a delay. */
class PacoteAtrasado final : public FonteInfoPacote
{
public:
    [[nodiscard]] QCoro::Task<InfoPacote> ler() const override;

    std::chrono::milliseconds atraso{0};

private:
    InfoPacoteCompilado m_compilado;
};
