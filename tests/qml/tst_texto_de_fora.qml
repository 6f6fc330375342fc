pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Quelvara.Alertas
import Quelvara.Calendario
import Quelvara.Heranca
import Quelvara.Phishing
import Quelvara.Portfolio
import Quelvara.RugCheck
import QuelvaraTestes

// Text from outside (a token's creator, the maker's site, a stored plan, a portfolio file, a stored alert) is drawn
// as it was written: markup in it neither styles a label nor makes the app fetch the images it names.
CasoEcra {
    id: caso

    name: "TextoDeFora"

    Component {
        id: rugCheck

        RugCheckScreen {
            width: 760
            height: 2400
        }
    }
    Component {
        id: phishing

        PhishingScreen {
            width: 760
            height: 2400
        }
    }
    Component {
        id: calendario

        CalendarioScreen {
            width: 760
            height: 1200
        }
    }
    Component {
        id: heranca

        HerancaScreen {
            width: 760
            height: 2400
        }
    }
    Component {
        id: alertas

        AlertasScreen {
            width: 760
            height: 900
        }
    }
    Component {
        id: portfolio

        StackView {
            width: 760
            height: 900
            initialItem: PortfolioScreen {}
        }
    }
    Component {
        id: canario

        Text {
            textFormat: Text.RichText
            text: CenarioMarcacao.canario()
        }
    }

    function preparar() {
        CenarioMarcacao.servir();
    }

    // Every item under `item` that draws text and was given the markup.
    function comMarcacao(item, achados) {
        for (let i = 0; i < item.children.length; ++i) {
            const filho = item.children[i];
            // Some screens write an asset's name in capitals.
            if (filho.textFormat !== undefined && typeof filho.text === "string" && filho.text.toLowerCase().indexOf("verificado</font>") >= 0)
                achados.push(filho);
            comMarcacao(filho, achados);
        }
        return achados;
    }

    function verificarToken() {
        const e = createTemporaryObject(rugCheck, caso);
        escrever(findChild(e, "endereco"), CenarioMarcacao.token());
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(e, "veredicto").visible, 10000);
        return [e];
    }

    function verificarSite() {
        const e = createTemporaryObject(phishing, caso);
        const botao = findChild(e, "verificar");
        tryVerify(() => botao.enabled, 10000);
        escrever(findChild(e, "link"), CenarioMarcacao.dominio());
        keyClick(Qt.Key_Return);
        tryVerify(() => findChild(e, "veredicto").visible && botao.enabled, 10000);
        return [e];
    }

    function abrirCalendario() {
        const e = createTemporaryObject(calendario, caso);
        tryCompare(findChild(e, "carregando"), "visible", false, 10000);
        return [e];
    }

    function abrirPlano() {
        const m = CenarioMarcacao.marcacao();
        CenarioLocal.guardarTexto("plano_heranca", JSON.stringify({
            titular: m,
            mensagem: m,
            ativos: [{tipo: m, onde: m, comoAceder: m, notas: m}],
            pessoas: [{nome: m, contacto: m, papel: m}]
        }));
        const e = createTemporaryObject(heranca, caso);
        tryVerify(() => findChild(e, "plano").visible);
        return [e];
    }

    function abrirAlertas() {
        CenarioAlertas.servir();
        CenarioAlertas.guardar(JSON.stringify([{id: "1", ativo: CenarioMarcacao.marcacao(), tipo: "acima", valor: 1}]));
        const e = createTemporaryObject(alertas, caso);
        tryVerify(() => !findChild(e, "roda").visible);
        return [e];
    }

    // The wallet, the transactions and the year's operations, each tab once it has been drawn.
    function abrirPortfolio() {
        const m = CenarioMarcacao.marcacao();
        CenarioPortfolio.guardarLoja(JSON.stringify({
            versao: 1,
            transacoes: [
                {id: "c", data: "2025-01-10T10:00:00.000Z", tipo: "compra", ativo: m, quantidade: 2, valorEur: 100, comissaoEur: 0, origem: m, pais: ""},
                {id: "v", data: "2025-03-10T10:00:00.000Z", tipo: "venda", ativo: m, quantidade: 1, valorEur: 80, comissaoEur: 0, origem: m, pais: ""}
            ],
            trocaHerdaData: false,
            paisPorOrigem: {}
        }));
        const p = createTemporaryObject(portfolio, caso);
        const ecra = p.currentItem;
        tryVerify(() => findChild(ecra, "separadores") !== null && findChild(ecra, "separadores").visible);
        tryVerify(() => todos(ecra, "ativo").length === 1);
        const paginas = findChild(ecra, "paginas");
        const vistas = [paginas.itemAt(0)];
        for (const indice of [1, 2]) {
            paginas.currentIndex = indice;
            tryVerify(() => !paginas.contentItem.moving && paginas.contentItem.contentX === indice * paginas.width);
            waitForRendering(paginas.currentItem);
            vistas.push(paginas.currentItem);
        }
        tryVerify(() => todos(vistas[1], "transacao").length === 2);
        tryVerify(() => todos(vistas[2], "operacao").length === 1);
        return vistas;
    }

    function test_marcacao_fica_como_texto_data() {
        return [
            {tag: "nome e avisos de um token", abrir: caso.verificarToken, minimo: 2},
            {tag: "lista oficial do site", abrir: caso.verificarSite, minimo: 2},
            {tag: "evento do calendário do site", abrir: caso.abrirCalendario, minimo: 2},
            {tag: "plano guardado", abrir: caso.abrirPlano, minimo: 4},
            {tag: "alerta guardado", abrir: caso.abrirAlertas, minimo: 1},
            {tag: "portefólio", abrir: caso.abrirPortfolio, minimo: 5}
        ];
    }

    function test_marcacao_fica_como_texto(linha) {
        let achados = [];
        for (const vista of linha.abrir())
            achados = achados.concat(comMarcacao(vista, []));
        verify(achados.length >= linha.minimo, achados.length + " textos com a marcação");
        for (const texto of achados)
            compare(texto.textFormat, Text.PlainText, texto + " " + texto.objectName);
        // A label drawn as rich text on purpose fetches its image; by the time it has, the screen's would have too.
        createTemporaryObject(canario, caso);
        tryVerify(() => CenarioMarcacao.pedidosCanario() > 0, 10000);
        compare(CenarioMarcacao.pedidosEspiao(), 0);
    }
}
