#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// The real program on an X server (Xvfb), seen from outside as a window manager would see it.
namespace
{
template<typename T>
using Resposta = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t *ligacao()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atomo(const char *nome)
{
    const Resposta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(ligacao(), xcb_intern_atom(ligacao(), 0, qstrlen(nome), nome), nullptr), &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray propriedade(xcb_window_t janela, xcb_atom_t nome, xcb_atom_t tipo)
{
    const Resposta<xcb_get_property_reply_t> r(
        xcb_get_property_reply(ligacao(), xcb_get_property(ligacao(), 0, janela, nome, tipo, 0, 1024), nullptr), &std::free);
    if (!r)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

// The program's top-level window: the mapped child of the root that carries its process id.
std::optional<xcb_window_t> janelaDoProcesso(qint64 pid)
{
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(ligacao())).data->root;
    const Resposta<xcb_query_tree_reply_t> arvore(xcb_query_tree_reply(ligacao(), xcb_query_tree(ligacao(), raiz), nullptr), &std::free);
    if (!arvore)
        return std::nullopt;
    const xcb_window_t *filhos = xcb_query_tree_children(arvore.get());
    for (int i = 0; i < xcb_query_tree_children_length(arvore.get()); ++i) {
        const QByteArray idProcesso = propriedade(filhos[i], atomo("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        const Resposta<xcb_get_window_attributes_reply_t> atributos(
            xcb_get_window_attributes_reply(ligacao(), xcb_get_window_attributes(ligacao(), filhos[i]), nullptr), &std::free);
        if (idProcesso.size() == 4 && *reinterpret_cast<const quint32 *>(idProcesso.constData()) == pid && atributos
            && atributos->map_state == XCB_MAP_STATE_VIEWABLE)
            return filhos[i];
    }
    return std::nullopt;
}

QRect geometria(xcb_window_t janela)
{
    const Resposta<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(ligacao(), xcb_get_geometry(ligacao(), janela), nullptr), &std::free);
    return g ? QRect(g->x, g->y, g->width, g->height) : QRect();
}

// What a window manager sends when the user clicks the close button.
void pedirFecho(xcb_window_t janela)
{
    xcb_client_message_event_t evento {};
    evento.response_type = XCB_CLIENT_MESSAGE;
    evento.format = 32;
    evento.window = janela;
    evento.type = atomo("WM_PROTOCOLS");
    evento.data.data32[0] = atomo("WM_DELETE_WINDOW");
    evento.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(ligacao(), 0, janela, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&evento));
    xcb_flush(ligacao());
}
} // namespace

class TesteJanelaX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void abreAJanelaEFechaComZero()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb"_s, "corre em X11 (xvfb-run)");
        QProcess quelvara;
        quelvara.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The arguments are the application's: one that Qt would take for its own option leaves the window alone.
        quelvara.start(QStringLiteral(QUELVARA_EXECUTAVEL), { u"um"_s, u"-geometry"_s, u"400x300+50+50"_s });
        QVERIFY(quelvara.waitForStarted());

        std::optional<xcb_window_t> janela;
        QTRY_VERIFY_WITH_TIMEOUT((janela = janelaDoProcesso(quelvara.processId())).has_value(), 60'000);
        QCOMPARE(propriedade(*janela, atomo("_NET_WM_NAME"), atomo("UTF8_STRING")), QByteArray("Quelvara"));
        QCOMPARE(geometria(*janela), QRect(10, 10, 1280, 720));
        // Fully opaque once the first frame is out.
        QTRY_COMPARE_WITH_TIMEOUT(propriedade(*janela, atomo("_NET_WM_WINDOW_OPACITY"), XCB_ATOM_CARDINAL), QByteArray(4, '\xFF'), 30'000);

        pedirFecho(*janela);
        QVERIFY(quelvara.waitForFinished(30'000));
        QCOMPARE(quelvara.exitStatus(), QProcess::NormalExit);
        QCOMPARE(quelvara.exitCode(), 0);
    }
};

QTEST_MAIN(TesteJanelaX11)
#include "tst_janela_x11.moc"
