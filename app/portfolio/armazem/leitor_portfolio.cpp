#include "portfolio/armazem/leitor_portfolio.h"

#include "portfolio/armazem/conversao_transacoes.h"
#include "portfolio/armazem/leitura_transacao.h"
#include "portfolio/armazem/numero_json.h"
#include "util/texto_utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

/** Bytes that are not a JSON document: every such fault ends in the same message. */
struct ErroSintaxe {
};

[[noreturn]] void sintaxe()
{
    throw ErroSintaxe {};
}

[[noreturn]] void falhar(const char *chave, const QString &esperado)
{
    throw ErroDados(u"O ficheiro do portefólio está danificado: \"%1\" tem de ser %2."_s.arg(QLatin1StringView(chave), esperado));
}

[[nodiscard]] constexpr bool espaco(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

[[nodiscard]] constexpr bool deNumero(int c)
{
    return algarismo(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

[[nodiscard]] int hexadecimal(int c)
{
    if (algarismo(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    sintaxe();
}

void juntarUtf8(std::string &destino, char32_t cp)
{
    if (cp < 0x80) {
        destino += static_cast<char>(cp);
    } else if (cp < 0x800) {
        destino += static_cast<char>(0xC0 | (cp >> 6));
        destino += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        destino += static_cast<char>(0xE0 | (cp >> 12));
        destino += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (cp >> 18));
        destino += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

/** Whether any byte of `w` is below 0x20, a quote, a backslash or above 0x7F: the bytes a text cannot copy as they are. */
[[nodiscard]] constexpr bool temEspecial(std::uint64_t w)
{
    constexpr std::uint64_t uns = 0x0101010101010101;
    constexpr std::uint64_t altos = 0x8080808080808080;
    const auto zero = [](std::uint64_t x) { return (x - uns) & ~x & altos; };
    const std::uint64_t abaixo = (w - uns * 0x20) & ~w & altos;
    return ((abaixo | zero(w ^ (uns * '"')) | zero(w ^ (uns * '\\')) | w) & altos) != 0;
}

/** The first byte from `p` that a text cannot copy as it is, or `fim`; eight bytes at a time while no such byte is near. */
[[nodiscard]] const char *fimDoSimples(const char *p, const char *fim)
{
    while (fim - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (temEspecial(w))
            break;
        p += 8;
    }
    while (p != fim) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80)
            break;
        ++p;
    }
    return p;
}

enum class Forma { ausente, lista, objeto, outra };

/** Whether a number is read where it stands or left as its text for lerNumerosAdiados. */
enum class Numeros { agora, adiados };

/** The document's own list. */
class DestinoLista final : public DestinoTransacoes
{
public:
    explicit DestinoLista(QList<Transacao> &lista)
        : m_lista(lista)
    {
    }

    void reservar(qsizetype n) override { m_lista.reserve(n); }
    void acrescentar(Transacao &&t) override { m_lista.append(std::move(t)); }
    void recomecar() override { m_lista.clear(); }

    void concluir() override
    {
        if (reservaExcessiva(m_lista.capacity(), m_lista.size()))
            m_lista.squeeze();
    }

private:
    QList<Transacao> &m_lista;
};

class Leitor
{
public:
    Leitor(const ProximaParte &proxima, qint64 tamanho, DestinoTransacoes &destino)
        : m_proxima(proxima)
        , m_tamanho(tamanho)
        , m_destino(destino)
        // Below this, starting a thread costs more than it saves.
        , m_conversao(destino, tamanho >= (4 << 20) && std::thread::hardware_concurrency() > 1)
    {
    }

    DocumentoPortfolio ler()
    {
        try {
            analisar();
        } catch (const ErroSintaxe &) {
            // A transaction read before the fault that cannot be built comes first in the file.
            m_conversao.esperar();
            throw ErroDados(textoNaoJson());
        }
        verificar();
        return std::move(m_documento);
    }

private:
    // --- bytes

    bool encher()
    {
        if (m_acabou)
            return false;
        const std::string_view parte = m_proxima();
        if (parte.empty()) {
            m_acabou = true;
            return false;
        }
        m_anteriores += m_fim - m_inicio;
        m_inicio = m_p = parte.data();
        m_fim = m_p + parte.size();
        return true;
    }

    [[nodiscard]] qint64 consumidos() const { return m_anteriores + (m_p - m_inicio); }

    int espreitar()
    {
        if (m_p == m_fim && !encher())
            return -1;
        return static_cast<unsigned char>(*m_p);
    }

    int tirar()
    {
        const int c = espreitar();
        if (c >= 0)
            ++m_p;
        return c;
    }

    void exigir(char c)
    {
        if (tirar() != c)
            sintaxe();
    }

    int depoisDeEspacos()
    {
        for (;;) {
            while (m_p != m_fim && espaco(*m_p))
                ++m_p;
            if (m_p != m_fim || !encher())
                return m_p == m_fim ? -1 : static_cast<unsigned char>(*m_p);
        }
    }

    // --- tokens

    /** The rest of a text whose opening quote was taken, decoded into `destino`. */
    void texto(std::string &destino)
    {
        destino.clear();
        for (;;) {
            if (m_p == m_fim && !encher())
                sintaxe();
            const char *inicio = m_p;
            m_p = fimDoSimples(m_p, m_fim);
            destino.append(inicio, m_p);
            if (m_p == m_fim)
                continue;
            const auto c = static_cast<unsigned char>(*m_p++);
            if (c == '"')
                return;
            if (c == '\\')
                escape(destino);
            else if (c < 0x20)
                sintaxe();
            else
                multibyte(c, destino);
        }
    }

    char32_t quatroHex()
    {
        char32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v * 16 + static_cast<char32_t>(hexadecimal(tirar()));
        return v;
    }

    void escape(std::string &destino)
    {
        switch (tirar()) {
        case '"':
            destino += '"';
            return;
        case '\\':
            destino += '\\';
            return;
        case '/':
            destino += '/';
            return;
        case 'b':
            destino += '\b';
            return;
        case 'f':
            destino += '\f';
            return;
        case 'n':
            destino += '\n';
            return;
        case 'r':
            destino += '\r';
            return;
        case 't':
            destino += '\t';
            return;
        case 'u':
            break;
        default:
            sintaxe();
        }
        char32_t cp = quatroHex();
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            sintaxe();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            exigir('\\');
            exigir('u');
            const char32_t baixo = quatroHex();
            if (baixo < 0xDC00 || baixo > 0xDFFF)
                sintaxe();
            cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
        }
        juntarUtf8(destino, cp);
    }

    /** A character of two to four bytes whose first byte `c` was taken; only well-formed UTF-8 is a JSON text. */
    void multibyte(unsigned char c, std::string &destino)
    {
        int seguintes = 0;
        int minimo = 0x80;
        int maximo = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            seguintes = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            seguintes = 2;
            minimo = c == 0xE0 ? 0xA0 : 0x80;
            maximo = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            seguintes = 3;
            minimo = c == 0xF0 ? 0x90 : 0x80;
            maximo = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            sintaxe();
        }
        destino += static_cast<char>(c);
        for (int i = 0; i < seguintes; ++i) {
            const int b = tirar();
            if (b < minimo || b > maximo)
                sintaxe();
            destino += static_cast<char>(b);
            minimo = 0x80;
            maximo = 0xBF;
        }
    }

    /** The run of number characters from here, valid until the next token. */
    std::string_view tokenNumerico()
    {
        const char *inicio = m_p;
        while (m_p != m_fim && deNumero(*m_p))
            ++m_p;
        std::string_view token(inicio, static_cast<std::size_t>(m_p - inicio));
        if (m_p == m_fim) {
            // The number runs on into the next piece.
            m_numero.assign(token);
            while (deNumero(espreitar()))
                m_numero += static_cast<char>(tirar());
            token = m_numero;
        }
        return token;
    }

    double numero()
    {
        const std::optional<double> valor = valorNumeroJson(tokenNumerico());
        if (!valor)
            sintaxe();
        return *valor;
    }

    void literal(std::string_view palavra)
    {
        for (const char c : palavra)
            exigir(c);
    }

    /** Any value starting with `c` (not taken yet), checked and thrown away; nesting costs no stack. */
    void saltar(int c)
    {
        m_abertos.clear();
        for (;;) {
            bool fechado = true;
            if (c == '{' || c == '[') {
                ++m_p;
                const int dentro = depoisDeEspacos();
                if (dentro == (c == '{' ? '}' : ']')) {
                    ++m_p;
                } else {
                    m_abertos.push_back(static_cast<char>(c));
                    fechado = false;
                    c = c == '{' ? chaveSaltada(dentro) : dentro;
                }
            } else {
                escalarSaltado(c);
            }
            if (!fechado)
                continue;
            // After a value: close what ends here, or go on to the next element.
            for (;;) {
                if (m_abertos.empty())
                    return;
                const int a = depoisDeEspacos();
                const char aberto = m_abertos.back();
                if (a == ',') {
                    ++m_p;
                    const int proximo = depoisDeEspacos();
                    c = aberto == '{' ? chaveSaltada(proximo) : proximo;
                    break;
                }
                if (a != (aberto == '{' ? '}' : ']'))
                    sintaxe();
                ++m_p;
                m_abertos.pop_back();
            }
        }
    }

    /** A key starting with `c` and its colon; the first character of its value. */
    int chaveSaltada(int c)
    {
        chave(c, m_lixo);
        return depoisDeEspacos();
    }

    /** A key starting with `c`, decoded into `destino`, and the colon after it. */
    void chave(int c, std::string &destino)
    {
        if (c != '"')
            sintaxe();
        ++m_p;
        texto(destino);
        if (depoisDeEspacos() != ':')
            sintaxe();
        ++m_p;
    }

    /**
     * A key of a transaction starting with `c`, and its colon: the field it names, if any. A plain key inside the
     * current piece, as nearly all are, is matched where it lies instead of being copied out first.
     */
    std::optional<CampoTx> chaveDeTransacao(int c)
    {
        if (c != '"')
            sintaxe();
        const char *inicio = m_p + 1;
        const char *fim = fimDoSimples(inicio, m_fim);
        std::optional<CampoTx> campo;
        if (fim != m_fim && *fim == '"') {
            campo = campoTxDe(std::string_view(inicio, static_cast<std::size_t>(fim - inicio)));
            m_p = fim + 1;
        } else {
            ++m_p;
            texto(m_chave);
            campo = campoTxDe(m_chave);
        }
        if (depoisDeEspacos() != ':')
            sintaxe();
        ++m_p;
        return campo;
    }

    void escalarSaltado(int c)
    {
        ValorLido lixo;
        escalar(c, lixo);
    }

    /** A text, number or literal starting with `c` into `v`; throws for any other value. */
    void escalar(int c, ValorLido &v, Numeros numeros = Numeros::agora)
    {
        switch (c) {
        case '"':
            ++m_p;
            texto(v.texto);
            v.tipo = ValorLido::Tipo::texto;
            return;
        case 'n':
        case 't':
        case 'f':
            literal(c == 'n' ? "null" : c == 't' ? "true" : "false");
            v.tipo = c == 'n' ? ValorLido::Tipo::nulo : ValorLido::Tipo::outro;
            return;
        default:
            if (c != '-' && !algarismo(c))
                sintaxe();
            if (numeros == Numeros::adiados) {
                v.texto.assign(tokenNumerico());
                v.tipo = ValorLido::Tipo::numeroPorLer;
                return;
            }
            v.numero = numero();
            v.tipo = ValorLido::Tipo::numero;
        }
    }

    /** Any value starting with `c` into `v`: texts, numbers and null as they are, the rest only by kind. */
    void valor(int c, ValorLido &v, Numeros numeros = Numeros::agora)
    {
        if (c == '{' || c == '[') {
            saltar(c);
            v.tipo = ValorLido::Tipo::outro;
        } else {
            escalar(c, v, numeros);
        }
    }

    /** The elements of an object or a list whose opening was taken, up to `fecho`, each read by `elemento` from its first character. */
    template<typename Elemento>
    void membros(char fecho, Elemento &&elemento)
    {
        int c = depoisDeEspacos();
        if (c == fecho) {
            ++m_p;
            return;
        }
        for (;;) {
            elemento(c);
            c = depoisDeEspacos();
            if (c == fecho) {
                ++m_p;
                return;
            }
            if (c != ',')
                sintaxe();
            ++m_p;
            c = depoisDeEspacos();
        }
    }

    // --- the document

    void analisar()
    {
        if (espreitar() == 0xEF) {
            ++m_p;
            if (tirar() != 0xBB || tirar() != 0xBF)
                sintaxe();
        }
        const int c = depoisDeEspacos();
        if (c == '{') {
            ++m_p;
            membros('}', [this](int primeiro) {
                chave(primeiro, m_chave);
                raiz(depoisDeEspacos());
            });
        } else {
            if (c < 0)
                sintaxe();
            saltar(c);
            m_raizObjeto = false;
        }
        // A NUL byte where a token could start ends the document as the end of the bytes does: what follows is
        // never read. Files with such a tail have always loaded.
        const int depois = depoisDeEspacos();
        if (depois != -1 && depois != 0)
            sintaxe();
    }

    /** The value of the top-level key in m_chave, starting with `c`. A key given twice keeps its last value. */
    void raiz(int c)
    {
        if (m_chave == "transacoes") {
            lista(c);
        } else if (const auto chave = std::ranges::find(chavesSimNao, m_chave); chave != chavesSimNao.end()) {
            m_simNao[static_cast<std::size_t>(chave - chavesSimNao.begin())] = c == 't' ? Troca::sim : c == 'f' ? Troca::nao : c == 'n' ? Troca::ausente : Troca::outra;
            saltar(c);
        } else if (m_chave == "paisPorOrigem") {
            paises(c);
        } else if (m_chave == "ultimaSyncBinance") {
            valor(c, m_sync);
        } else {
            saltar(c);
        }
    }

    /**
     * Whether `c` opens the list or object a key wants, `abertura`: then it is taken and `forma` is `aberta`.
     * Any other value is passed over, and `forma` tells whether it was null.
     */
    bool abrirOuSaltar(int c, char abertura, Forma &forma, Forma aberta)
    {
        if (c == abertura) {
            ++m_p;
            forma = aberta;
            return true;
        }
        forma = c == 'n' ? Forma::ausente : Forma::outra;
        saltar(c);
        return false;
    }

    void lista(int c)
    {
        if (!abrirOuSaltar(c, '[', m_lista, Forma::lista))
            return;
        m_primeiroNaoObjeto = 0;
        m_conversao.esperar();
        m_destino.recomecar();
        m_lidas = 0;
        qsizetype posicao = 0;
        membros(']', [this, &posicao](int primeiro) {
            ++posicao;
            if (primeiro == '{') {
                transacao(posicao);
            } else {
                saltar(primeiro);
                if (m_primeiroNaoObjeto == 0)
                    m_primeiroNaoObjeto = posicao;
            }
        });
        m_conversao.esperar();
        m_destino.concluir();
    }

    void transacao(qsizetype posicao)
    {
        ++m_p;
        ValoresTx &valores = m_conversao.proximos(posicao);
        membros('}', [this, &valores](int primeiro) {
            const std::optional<CampoTx> campo = chaveDeTransacao(primeiro);
            const int c = depoisDeEspacos();
            if (!campo) {
                saltar(c);
                return;
            }
            ValorLido &v = valores[static_cast<std::size_t>(*campo)];
            // A key given twice keeps its last value, but the first must still have been a JSON number: its
            // text is checked now, since it is never read.
            if (v.tipo == ValorLido::Tipo::numeroPorLer && !eNumeroJson(v.texto))
                sintaxe();
            // Left for the building of the transaction, which may be on another thread.
            valor(c, v, Numeros::adiados);
        });
        m_conversao.concluida();
        constexpr qsizetype amostra = 64;
        if (++m_lidas == amostra && m_tamanho > 0) {
            // The first transactions tell how many bytes one takes, and so about how many the file holds.
            const double porTransacao = static_cast<double>(consumidos()) / amostra;
            m_conversao.esperar();
            m_destino.reservar(static_cast<qsizetype>(static_cast<double>(m_tamanho) / porTransacao * 1.05) + amostra);
        }
    }

    void paises(int c)
    {
        if (!abrirOuSaltar(c, '{', m_formaPaises, Forma::objeto))
            return;
        m_paises.clear();
        membros('}', [this](int primeiro) {
            chave(primeiro, m_chavePais);
            const int v = depoisDeEspacos();
            const QString origem = textoDeUtf8(m_chavePais);
            if (v == '"') {
                ++m_p;
                texto(m_lixo);
                m_paises.insert(origem, textoDeUtf8(m_lixo));
            } else {
                saltar(v);
                m_paises.insert(origem, std::nullopt);
            }
        });
    }

    // --- after the last byte

    void verificar()
    {
        if (!m_raizObjeto)
            throw ErroDados(u"O ficheiro do portefólio está danificado: não é um objeto JSON."_s);
        if (m_lista == Forma::outra)
            falhar("transacoes", u"uma lista"_s);
        if (m_lista == Forma::lista && m_primeiroNaoObjeto > 0)
            throw ErroDados(u"%1 ilegível: não é um objeto."_s.arg(nomeDaTransacao(m_primeiroNaoObjeto)));
        for (std::size_t i = 0; i < chavesSimNao.size(); ++i) {
            if (m_simNao[i] == Troca::outra)
                falhar(chavesSimNao[i].data(), u"verdadeiro ou falso"_s);
        }
        m_documento.trocaHerdaData = m_simNao[0] == Troca::sim;
        m_documento.fifoPorEntidade = m_simNao[1] == Troca::sim;
        m_documento.fusoAcores = m_simNao[2] == Troca::sim;
        if (m_formaPaises == Forma::outra)
            falhar("paisPorOrigem", u"um objeto"_s);
        for (auto it = m_paises.cbegin(); it != m_paises.cend(); ++it) {
            if (!it.value())
                falhar("paisPorOrigem", u"um objeto de textos"_s);
            m_documento.paisPorOrigem.insert(it.key(), *it.value());
        }
        if (m_sync.tipo == ValorLido::Tipo::ausente || m_sync.tipo == ValorLido::Tipo::nulo)
            return;
        if (m_sync.tipo != ValorLido::Tipo::texto)
            falhar("ultimaSyncBinance", u"um texto"_s);
        m_documento.ultimaSyncBinance = Instante::lerIsoUtf8(m_sync.texto);
        if (!m_documento.ultimaSyncBinance)
            falhar("ultimaSyncBinance", u"uma data ISO-8601"_s);
    }

    enum class Troca { ausente, sim, nao, outra };
    /** The settings kept as true or false, in the order of m_simNao. */
    static constexpr std::array<std::string_view, 3> chavesSimNao { "trocaHerdaData", "fifoPorEntidade", "fusoAcores" };

    const ProximaParte &m_proxima;
    const qint64 m_tamanho;
    const char *m_inicio = nullptr;
    const char *m_p = nullptr;
    const char *m_fim = nullptr;
    qint64 m_anteriores = 0;
    bool m_acabou = false;

    DocumentoPortfolio m_documento;
    DestinoTransacoes &m_destino;
    qsizetype m_lidas = 0;
    ConversaoTransacoes m_conversao;
    std::string m_chave;
    std::string m_chavePais;
    std::string m_lixo;
    std::string m_numero;
    std::vector<char> m_abertos;

    bool m_raizObjeto = true;
    Forma m_lista = Forma::ausente;
    /** The position of the list's first element that is not an object (from 1), or 0. */
    qsizetype m_primeiroNaoObjeto = 0;
    std::array<Troca, chavesSimNao.size()> m_simNao {};
    Forma m_formaPaises = Forma::ausente;
    QMap<QString, std::optional<QString>> m_paises;
    ValorLido m_sync;
};

} // namespace

ProximaParte umaSoParte(std::string_view bytes)
{
    return [bytes, dada = false]() mutable {
        const bool primeira = !dada;
        dada = true;
        return primeira ? bytes : std::string_view();
    };
}

DocumentoPortfolio lerPortfolioPorPartes(const ProximaParte &proxima, qint64 tamanho, DestinoTransacoes &destino)
{
    return Leitor(proxima, tamanho, destino).ler();
}

DocumentoPortfolio lerPortfolioPorPartes(const ProximaParte &proxima, qint64 tamanho)
{
    QList<Transacao> transacoes;
    DestinoLista destino(transacoes);
    DocumentoPortfolio documento = lerPortfolioPorPartes(proxima, tamanho, destino);
    documento.transacoes = std::move(transacoes);
    return documento;
}
