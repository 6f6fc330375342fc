pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Quelvara
import QuelvaraTestes

// The README's screenshots, taken from the real window over a fixture portfolio and the fake services of the QML
// tests, and one of every tool and dialog at the window test's three sizes. scripts/capturas.sh runs it under Xvfb
// and names the folders they go to in QUELVARA_CAPTURAS and QUELVARA_CAPTURAS_JANELA.
CasoEcra {
    id: caso

    name: "Capturas"

    // Bought in 2024 and 2025; part of each sold in 2025, the BTC after more than a year.
    readonly property string loja: JSON.stringify({
        versao: 1,
        transacoes: [
            {id: "c1", data: "2024-01-10T10:00:00.000Z", tipo: "compra", ativo: "BTC", quantidade: 0.5, valorEur: 20000, comissaoEur: 10, origem: "Binance", pais: "MT"},
            {id: "c2", data: "2025-06-01T10:00:00.000Z", tipo: "compra", ativo: "ETH", quantidade: 2, valorEur: 3000, comissaoEur: 0, origem: "Manual", pais: "PT"},
            {id: "v1", data: "2025-09-01T10:00:00.000Z", tipo: "venda", ativo: "BTC", quantidade: 0.1, valorEur: 9000, comissaoEur: 5, origem: "Binance", pais: "MT"},
            {id: "v2", data: "2025-10-01T10:00:00.000Z", tipo: "venda", ativo: "ETH", quantidade: 0.5, valorEur: 1200, comissaoEur: 0, origem: "Kraken", pais: "IE"}
        ],
        trocaHerdaData: false,
        paisPorOrigem: {MT: "MT"}
    })

    CasosJanela {
        id: casos

        teste: caso
    }

    Component {
        id: app

        QuelvaraApp {
            argumentos: []
            visible: true
        }
    }

    function guardar(janela, nome) {
        // Off every control: the pointer would otherwise hover whatever sits in the middle of the screen.
        mouseMove(janela.contentItem, 1, janela.height - 1);
        waitForRendering(janela.contentItem, 5000);
        wait(300);
        grabImage(janela.contentItem).save(Cenario.variavel("QUELVARA_CAPTURAS") + "/" + nome + ".png");
    }

    function abrir(janela, id) {
        const coluna = findChild(janela.contentItem, "coluna");
        coluna.pop(null);
        tryCompare(coluna, "busy", false);
        coluna.currentItem.abrirModulo(Modulos.catalogo.find(m => m.id === id));
        tryCompare(coluna, "busy", false);
        return coluna.currentItem;
    }

    function test_capturas() {
        verify(Cenario.variavel("QUELVARA_CAPTURAS").length > 0, "QUELVARA_CAPTURAS");
        CenarioPortfolio.guardarLoja(caso.loja);
        CenarioTaxas.servir();
        CenarioRug.servir();
        const janela = createTemporaryObject(app, caso, {width: 1280, height: 720});
        guardar(janela, "inicio");

        const portfolio = abrir(janela, "portfolio");
        tryVerify(() => findChild(portfolio, "separadores") !== null && findChild(portfolio, "separadores").visible, 10000);
        tryVerify(() => findChild(portfolio, "resumo") !== null && findChild(portfolio, "resumo").visible
                  && lerCartao(findChild(portfolio, "resumo")).linhas.length >= 4, 10000);
        guardar(janela, "carteira");
        const paginas = findChild(portfolio, "paginas");
        paginas.currentIndex = 2;
        tryVerify(() => !paginas.contentItem.moving && paginas.contentItem.contentX === 2 * paginas.width);
        guardar(janela, "irs");

        const taxas = abrir(janela, "taxas");
        tryVerify(() => !findChild(taxas, "aCarregar").visible && todos(taxas, "rede").length === 14, 20000);
        guardar(janela, "taxas");

        const rug = abrir(janela, "rugcheck");
        findChild(rug, "endereco").editado(CenarioRug.tokenSolana());
        mouseClick(findChild(rug, "verificar"));
        tryVerify(() => findChild(rug, "veredicto").visible, 20000);
        guardar(janela, "rugcheck");
    }

    // "portfólio · importação CSV" at 360×640 as portfolio-importacao-csv-360x640.png.
    function nomeFicheiro(tag, largura, altura) {
        const simples = tag.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase().replace(/[^a-z0-9]+/g, "-");
        return simples + "-" + largura + "x" + altura;
    }

    function test_janela_data() {
        const linhas = [];
        for (const t of casos.tamanhos)
            for (let i = 0; i < casos.casos.length; ++i)
                linhas.push({tag: casos.casos[i].tag + " · " + t.tag, caso: i, largura: t.largura, altura: t.altura});
        return linhas;
    }

    function test_janela(dados) {
        const pasta = Cenario.variavel("QUELVARA_CAPTURAS_JANELA");
        if (pasta.length === 0)
            skip("QUELVARA_CAPTURAS_JANELA");
        casos.abrir(dados.caso, dados.largura, dados.altura);
        const janela = casos.janela;
        // Over the window's bottom-left corner, off the controls and the dialog's buttons.
        mouseMove(janela.contentItem, 1, janela.height - 1);
        waitForRendering(janela.contentItem, 2000);
        wait(300);
        grabImage(janela.contentItem).save(pasta + "/" + nomeFicheiro(casos.casos[dados.caso].tag, dados.largura, dados.altura) + ".png");
    }
}
