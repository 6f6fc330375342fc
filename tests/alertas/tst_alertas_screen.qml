pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Quelvara.Alertas
import QuelvaraTestes

CasoEcra {
    id: caso

    name: "AlertasScreen"

    Component {
        id: ecra

        AlertasScreen {
            width: 760
            height: 900
        }
    }

    function preparar() {
        CenarioAlertas.servir();
    }

    function abrir() {
        const e = createTemporaryObject(ecra, caso);
        tryVerify(() => !findChild(e, "roda").visible);
        return e;
    }

    // Each card as [bell, description, second line].
    function cartoes(e) {
        return todos(e, "alerta").map(c => [findChild(c, "sino").nome, findChild(c, "descricao").text, findChild(c, "subtitulo").text]);
    }

    // Waits for card `i` to read `esperado`: the prices arrive after the list.
    function esperarCartao(e, i, esperado) {
        tryVerify(() => JSON.stringify(cartoes(e)[i]) === JSON.stringify(esperado), 5000, JSON.stringify(cartoes(e)[i]));
    }

    function abrirDialogo(e) {
        clicar(findChild(e, "novoAlerta"));
        const dialogo = findChild(e, "dialogoNovoAlerta");
        tryCompare(dialogo, "opened", true);
        return dialogo;
    }

    function test_cria_um_alerta_que_dispara_na_verificacao() {
        const e = abrir();
        verify(findChild(e, "vazio").visible);
        const dialogo = abrirDialogo(e);
        const moeda = findChild(dialogo.contentItem, "moeda");
        compare(moeda.texto, "BTC");
        verify(moeda.campo.activeFocus);

        escrever(moeda, " sol ");
        compare(moeda.texto, " SOL ");
        const tipo = findChild(findChild(dialogo.contentItem, "tipo"), "lista");
        compare(tipo.displayText, "Preço sobe acima de");
        const valor = findChild(dialogo.contentItem, "valor");
        compare(findChild(valor, "rotulo").text, "Preço");
        tipo.forceActiveFocus();
        for (let i = 0; i < 3; ++i)
            keyClick(Qt.Key_Down);
        compare(tipo.displayText, "Cai mais de X % em 24 h");
        compare(findChild(valor, "rotulo").text, "Percentagem");
        compare(valor.sufixo, "%");

        // Nothing yet makes an alert: the red line, and the dialog stays.
        const criar = findChild(dialogo.footer, "confirmar");
        clicar(criar);
        verify(findChild(dialogo.contentItem, "erro").visible);
        compare(findChild(dialogo.contentItem, "erro").text, "Indica a moeda e um valor maior que zero.");
        verify(dialogo.opened);
        // Enter that no button takes checks the same, and the dialog stays too.
        tipo.forceActiveFocus();
        keyClick(Qt.Key_Return);
        verify(dialogo.opened);
        compare(CenarioAlertas.guardados(), "");

        escrever(valor, "0,1");
        keyClick(Qt.Key_Return);
        tryCompare(dialogo, "visible", false);
        const guardado = JSON.parse(CenarioAlertas.guardados());
        compare(guardado.length, 1);
        compare([guardado[0].ativo, guardado[0].tipo, guardado[0].valor, guardado[0].ligado], ["SOL", "queda", 0.1, true]);
        verify(!findChild(e, "vazio").visible);
        esperarCartao(e, 0, ["notifications_active", "SOL cai 0,1000 % em 24 h", "Agora: 150,0000 €"]);
    }

    function test_verificar_agora_dispara_dois_e_apaga_o_sino() {
        CenarioAlertas.guardar(JSON.stringify([
            {id: "1", ativo: "BTC", tipo: "acima", valor: 50000},
            {id: "2", ativo: "BTC", tipo: "acima", valor: 60000, ligado: true},
            {id: "3", ativo: "BTC", tipo: "acima", valor: 70000}
        ]));
        const e = abrir();
        esperarCartao(e, 0, ["notifications_active", "BTC acima de 50000 €", "Agora: 61\u00A0000,00 €"]);

        clicar(findChild(e, "verificarAgora"));
        const barra = findChild(e, "barra");
        tryCompare(barra, "aberta", true);
        compare(barra.texto, "2 alertas atingidos.");
        compare(CenarioAlertas.notificacoes(), ["Alerta: BTC: BTC acima de 50000 €. Agora: 61000 €", "Alerta: BTC: BTC acima de 60000 €. Agora: 61000 €"]);
        const agora = new Date();
        const disparou = "Disparou a " + agora.getDate() + "/" + (agora.getMonth() + 1) + " às ";
        const lidos = cartoes(e);
        for (const i of [0, 1]) {
            compare(lidos[i][0], "notifications_off");
            verify(lidos[i][2].startsWith("Agora: 61\u00A0000,00 € · " + disparou), lidos[i][2]);
        }
        compare(lidos[2][0], "notifications_active");

        // Back on: the firing is forgotten; off again, it does not come back.
        const interruptor = findChild(todos(e, "alerta")[0], "interruptor");
        clicar(interruptor);
        compare(cartoes(e)[0], ["notifications_active", "BTC acima de 50000 €", "Agora: 61\u00A0000,00 €"]);
        clicar(interruptor);
        compare(cartoes(e)[0], ["notifications_off", "BTC acima de 50000 €", "Agora: 61\u00A0000,00 €"]);
        verify(!interruptor.checked);

        clicar(findChild(todos(e, "alerta")[2], "apagar"));
        tryCompare(todos(e, "alerta"), "length", 2);
        compare(JSON.parse(CenarioAlertas.guardados()).map(a => a.id), ["1", "2"]);
    }

    function test_escape_fecha_o_dialogo_sem_criar() {
        const e = abrir();
        const dialogo = abrirDialogo(e);
        escrever(findChild(dialogo.contentItem, "valor"), "100");
        keyClick(Qt.Key_Escape);
        tryCompare(dialogo, "visible", false);
        compare(CenarioAlertas.guardados(), "");

        // Opened again, it starts afresh.
        abrirDialogo(e);
        compare(findChild(dialogo.contentItem, "valor").texto, "");
        verify(!findChild(dialogo.contentItem, "erro").visible);
    }

    function test_lista_ilegivel_nao_deixa_criar() {
        CenarioAlertas.guardar("[{\"id\":\"1\"}]");
        const e = abrir();
        verify(findChild(e, "erroLeitura").visible);
        verify(!findChild(e, "vazio").visible);
        verify(!findChild(e, "novoAlerta").enabled);
        compare(CenarioAlertas.guardados(), "[{\"id\":\"1\"}]");
    }

    // In a small window the dialog scrolls its fields and keeps its buttons inside the window.
    function test_dialogo_numa_janela_pequena() {
        const e = createTemporaryObject(ecra, caso, {width: 320, height: 300});
        const janela = e.Window.window;
        const largura = janela.width;
        const altura = janela.height;
        janela.width = 320;
        janela.height = 300;
        const dialogo = abrirDialogo(e);
        const criar = findChild(dialogo.footer, "confirmar");
        waitForRendering(criar);
        const canto = criar.mapToItem(null, criar.width, criar.height);
        verify(canto.x <= 320 && canto.y <= 300, canto.x + ", " + canto.y);
        verify(dialogo.height <= 300);
        keyClick(Qt.Key_Escape);
        janela.width = largura;
        janela.height = altura;
    }
}
