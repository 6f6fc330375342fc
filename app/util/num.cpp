#include "num.h"

#include "util/aparar.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

using namespace Qt::StringLiterals;

namespace
{

constexpr QChar separadorMilhares = QChar(0x00A0);

[[nodiscard]] QString textoInteiro(double inteiro)
{
    // A double that holds an integer is printed exactly with zero decimals.
    char buf[330];
    const auto fim = std::to_chars(buf, buf + sizeof buf, inteiro, std::chars_format::fixed, 0).ptr;
    return QString::fromLatin1(buf, fim - buf);
}

[[nodiscard]] QString agrupar(const QString &digitos)
{
    QString r;
    r.reserve(digitos.size() + digitos.size() / 3);
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            r += separadorMilhares;
        r += digitos[i];
    }
    return r;
}

/** A positive finite double as significant digits d0 d1 d2 … (no trailing zeros) times 10^(expoente − position). */
struct Decimal {
    std::string digitos;
    int expoente = 0;
};

[[nodiscard]] Decimal lerCientifico(const char *inicio, const char *fim)
{
    // Called for every key and report cell with up to 767 digits: whole-range operations, no per-digit growth.
    Decimal d;
    const char *p = std::find(inicio, fim, 'e');
    d.digitos.assign(inicio, p);
    std::erase(d.digitos, '.');
    if (p != fim)
        std::from_chars(p + 1 + (p[1] == '+'), fim, d.expoente);
    const auto ultimo = d.digitos.find_last_not_of('0');
    d.digitos.resize(ultimo == std::string::npos ? 1 : ultimo + 1);
    return d;
}

/**
 * How many significant digits the exact value of `a` has, or slightly more: a = m × 2^k with m odd has those
 * of m × 5^-k when k < 0 (a = m × 5^-k / 10^-k) and is an integer otherwise. Asking for just these, rather than
 * the 767 that the worst double needs, makes the exact digits cheap for ordinary amounts.
 */
[[nodiscard]] int algarismosExatos(double a)
{
    int expoente = 0;
    const double fracao = std::frexp(a, &expoente);
    auto m = static_cast<long long>(std::ldexp(fracao, 53));
    int k = expoente - 53;
    while ((m & 1) == 0) {
        m >>= 1;
        ++k;
    }
    const double ordem = k >= 0 ? std::log10(a) : std::log10(static_cast<double>(m)) - k * std::log10(5.0);
    return std::min(767, static_cast<int>(ordem) + 3);
}

/** Every digit of the exact binary value. */
[[nodiscard]] Decimal exato(double a)
{
    char buf[800];
    const auto fim = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, algarismosExatos(a) - 1).ptr;
    return lerCientifico(buf, fim);
}

/** The fewest digits that read back as the same double. */
[[nodiscard]] Decimal maisCurto(double a)
{
    char buf[40];
    const auto fim = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr;
    return lerCientifico(buf, fim);
}

/** The first `quantos` digits rounded half up on the rest; one digit longer when the carry runs through. */
[[nodiscard]] std::string arredondar(const std::string &digitos, int quantos)
{
    std::string r = digitos.substr(0, std::min<std::size_t>(quantos, digitos.size()));
    r.resize(quantos, '0');
    if (static_cast<std::size_t>(quantos) >= digitos.size() || digitos[quantos] < '5')
        return r;
    int i = quantos - 1;
    for (; i >= 0 && r[i] == '9'; --i)
        r[i] = '0';
    if (i >= 0)
        ++r[i];
    else
        r.insert(r.begin(), '1');
    return r;
}

[[nodiscard]] QString textoInfinito(double x)
{
    return x < 0 ? u"-Infinity"_s : u"Infinity"_s;
}

[[nodiscard]] QString formaExponencial(const std::string &digitos, int e)
{
    QString r = QString::fromLatin1(digitos.data(), 1);
    if (digitos.size() > 1)
        r += u'.' + QString::fromLatin1(digitos.data() + 1, digitos.size() - 1);
    return r + u'e' + (e < 0 ? u'-' : u'+') + QString::number(std::abs(e));
}

/** Text of a finite decimal literal after the sign: digits with an optional point and exponent, or nan/inf words. */
[[nodiscard]] std::optional<double> lerLiteral(std::string_view t)
{
    double v = 0;
    const char *inicio = t.data();
    const char *fim = inicio + t.size();
    const auto [ptr, erro] = std::from_chars(inicio, fim, v, std::chars_format::general);
    if (ptr != fim || t.find('(') != std::string_view::npos)
        return std::nullopt;
    if (erro == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; the text is a valid literal beyond the double range.
        const auto posE = t.find_first_of("eE");
        const std::string_view mantissa = t.substr(0, posE);
        const auto primeiro = mantissa.find_first_of("123456789");
        if (primeiro == std::string_view::npos)
            return 0.0;
        // The mantissa's order is bounded by the text's length, far below this limit, so an exponent clamped
        // to it keeps the sign of the sum, which can then no longer overflow.
        constexpr long long limite = 1LL << 62;
        long long expoente = 0;
        if (posE != std::string_view::npos) {
            const char *e = t.data() + posE + 1;
            if (*e == '+')
                ++e;
            if (std::from_chars(e, fim, expoente).ec == std::errc::result_out_of_range)
                expoente = (*e == '-') ? -limite : limite;
            expoente = std::clamp(expoente, -limite, limite);
        }
        const auto ponto = std::min(mantissa.find('.'), mantissa.size());
        const long long ordem = static_cast<long long>(ponto) - static_cast<long long>(primeiro) - (primeiro < ponto ? 1 : 0);
        return ordem + expoente > 0 ? HUGE_VAL : 0.0;
    }
    if (erro != std::errc())
        return std::nullopt;
    return v;
}

} // namespace

QString fmt(double x, int dec)
{
    if (std::isnan(x))
        return u"NaN"_s;
    dec = std::clamp(dec, 0, 20);
    const QString sinal = std::signbit(x) ? u"-"_s : QString();
    const double a = std::fabs(x);
    if (std::isinf(a))
        return sinal + u'∞';

    double inteiro = std::floor(a);
    const double escala = std::pow(10.0, dec);
    double fracao = std::round((a - inteiro) * escala);
    if (fracao >= escala) {
        inteiro += 1;
        fracao -= escala;
    }
    QString r = sinal + agrupar(textoInteiro(inteiro));
    if (dec > 0)
        r += u',' + textoInteiro(fracao).rightJustified(dec, u'0');
    return r;
}

QString eur(double x)
{
    return fmt(x) + u" €"_s;
}

QString pct(double x, int dec)
{
    return fmt(x * 100, dec) + u" %"_s;
}

QString quantidade(double x)
{
    return fmt(x, casas(x));
}

QString precoUnitario(double x)
{
    return quantidade(x) + u" €"_s;
}

QString contagem(qint64 n, QStringView singular, QStringView plural)
{
    QString r = fmt(static_cast<double>(n), 0) + u' ';
    r += n == 1 ? singular : plural;
    return r;
}

int casas(double x)
{
    const double a = std::fabs(x);
    if (a == 0 || a >= 1000)
        return 2;
    if (a >= 1)
        return 4;
    if (a >= 0.01)
        return 6;
    return 8;
}

bool mostraveis(std::initializer_list<double> valores)
{
    constexpr double limite = 9007199254740992.0; // 2^53
    return std::all_of(valores.begin(), valores.end(), [](double v) { return std::abs(v) < limite; });
}

std::optional<double> lerNum(QStringView s)
{
    // A large import reads several numbers per line: the text is rewritten into a buffer on the stack, which
    // only an unusually long number makes spill onto the heap.
    const QStringView aparado = aparar(s);
    const bool temVirgula = std::find(aparado.begin(), aparado.end(), u',') != aparado.end();
    QVarLengthArray<char, 64> t;
    for (const QChar c : aparado) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
        // Next to a comma, points are thousands separators; the comma is then the decimal mark.
        if (c == u' ' || (c == u'.' && temVirgula))
            continue;
        t.append(c == u',' ? '.' : static_cast<char>(c.unicode()));
    }
    std::string_view literal(t.data(), t.size());
    if (literal.empty())
        return std::nullopt;
    const bool negativo = literal.front() == '-';
    if (negativo || literal.front() == '+')
        literal.remove_prefix(1);
    // from_chars takes no sign of its own, so a second one ("+-1") is still refused here.
    if (literal.empty() || literal.front() == '+' || literal.front() == '-')
        return std::nullopt;
    const auto v = lerLiteral(literal);
    if (!v)
        return std::nullopt;
    return negativo ? -*v : *v;
}

QString textoFixo(double x, int n)
{
    if (std::isnan(x))
        return u"NaN"_s;
    const double a = std::fabs(x);
    if (a >= 1e21)
        return textoCurto(x);
    n = std::clamp(n, 0, 20);

    std::string k;
    if (a > 0) {
        const Decimal d = exato(a);
        const int quantos = d.expoente + n + 1;
        if (quantos >= 0)
            k = arredondar(d.digitos, quantos);
    }
    QString r = QString::fromStdString(k).rightJustified(n + 1, u'0');
    if (n > 0)
        r.insert(r.size() - n, u'.');
    return x < 0 ? u'-' + r : r;
}

QString textoSignificativo(double x, int p)
{
    if (std::isnan(x))
        return u"NaN"_s;
    if (std::isinf(x))
        return textoInfinito(x);
    p = std::clamp(p, 1, 21);
    if (x == 0)
        return p > 1 ? u"0."_s + QString(p - 1, u'0') : u"0"_s;

    const Decimal d = exato(std::fabs(x));
    int e = d.expoente;
    std::string m = arredondar(d.digitos, p);
    if (m.size() > static_cast<std::size_t>(p)) {
        ++e;
        m.resize(p);
    }

    QString r;
    if (e < -6 || e >= p) {
        r = formaExponencial(m, e);
    } else if (e >= 0) {
        r = QString::fromLatin1(m.data(), e + 1);
        if (p > e + 1)
            r += u'.' + QString::fromLatin1(m.data() + e + 1, p - e - 1);
    } else {
        r = u"0."_s + QString(-e - 1, u'0') + QString::fromStdString(m);
    }
    return x < 0 ? u'-' + r : r;
}

QString textoCurto(double x)
{
    if (std::isnan(x))
        return u"NaN"_s;
    if (std::isinf(x))
        return textoInfinito(x);
    const QString sinal = std::signbit(x) ? u"-"_s : QString();
    if (x == 0)
        return sinal + u"0.0"_s;

    const Decimal d = maisCurto(std::fabs(x));
    const QString s = QString::fromStdString(d.digitos);
    const int k = static_cast<int>(s.size());
    const int n = d.expoente + 1; // position of the decimal point after the first digit
    if (n > 21 || n <= -6)
        return sinal + formaExponencial(d.digitos, d.expoente);
    if (n >= k)
        return sinal + s + QString(n - k, u'0') + u".0"_s;
    if (n > 0)
        return sinal + s.left(n) + u'.' + s.mid(n);
    return sinal + u"0."_s + QString(-n, u'0') + s;
}
