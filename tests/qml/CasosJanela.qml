pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Quelvara
import QuelvaraTestes

// Every tool of the home catalogue and every dialog it opens, reached as a user reaches them in the real window, with
// fixture data and the tests' fake services: the window test looks at each, and the screenshot script draws each.
QtObject {
    id: root

    // The test that drives the window.
    required property TestCase teste
    // The window of the case last opened.
    property Window janela: null

    readonly property Component app: Component {
        QuelvaraApp {
            argumentos: []
            visible: true
        }
    }

    // Bought in 2024 and 2025, part moved to a wallet, part of each sold in 2025: every tab of the portfolio has something to show.
    readonly property string loja: JSON.stringify({
        versao: 1,
        transacoes: [
            {id: "c1", data: "2024-01-10T10:00:00.000Z", tipo: "compra", ativo: "BTC", quantidade: 0.5, valorEur: 20000, comissaoEur: 10, origem: "Binance", pais: "MT"},
            {id: "x1", data: "2025-05-01T10:00:00.000Z", tipo: "transferencia", ativo: "BTC", quantidade: 0.1, valorEur: 0, comissaoEur: 2, quantidadeRecebida: 0.0999, origem: "Binance", origemDestino: "Ledger", pais: ""},
            {id: "c2", data: "2025-06-01T10:00:00.000Z", tipo: "compra", ativo: "ETH", quantidade: 2, valorEur: 3000, comissaoEur: 0, origem: "Manual", pais: "PT"},
            {id: "t1", data: "2025-07-01T10:00:00.000Z", tipo: "troca", ativo: "ETH", quantidade: 0.5, valorEur: 900, comissaoEur: 0, ativoRecebido: "SOL", quantidadeRecebida: 6, origem: "Manual", pais: "PT",
                nota: "1 ETH = 1 800,00 € (vela horária)"},
            {id: "v1", data: "2025-09-01T10:00:00.000Z", tipo: "venda", ativo: "BTC", quantidade: 0.1, valorEur: 9000, comissaoEur: 5, origem: "Binance", pais: "MT"},
            {id: "v2", data: "2025-10-01T10:00:00.000Z", tipo: "venda", ativo: "ETH", quantidade: 0.5, valorEur: 1200, comissaoEur: 0, origem: "Kraken", pais: "IE"}
        ],
        trocaHerdaData: false,
        paisPorOrigem: {MT: "MT"}
    })

    readonly property string plano: JSON.stringify({
        titular: "Ana Sousa",
        ativos: [{tipo: "Hardware wallet", onde: "Ledger Nano X", comoAceder: "PIN com o Rui; a seed em papel no cofre do banco", notas: "BTC e ETH"}],
        pessoas: [{nome: "Rui Sousa", contacto: "912 345 678", papel: "percebe de cripto"}],
        mensagem: "Fala primeiro com o Rui."
    })

    readonly property var tamanhos: [
        {tag: "1280×720", largura: 1280, altura: 720},
        {tag: "360×640", largura: 360, altura: 640},
        {tag: "320×300", largura: 320, altura: 300}
    ]

    // Each screen as a user reaches it, with its data in, and each dialog it opens. `abrir` returns the dialog, or
    // nothing for the page itself.
    readonly property var casos: [
        {tag: "início", modulo: ""},
        {tag: "início · sobre", modulo: "", abrir: e => {
                e.mostrarSobre();
                return e.dialogo;
            }},
        {tag: "início · licenças", modulo: "", abrir: e => {
                e.mostrarSobre();
                root.teste.tryCompare(e.dialogo, "opened", true);
                root.teste.mouseClick(root.teste.findChild(e.dialogo.footer, "verLicencas"));
            }},
        {tag: "academy", modulo: "academy", preparar: () => CenarioAcademy.preparar(), pronto: e => root.teste.findChild(e, "lista").visible},
        {tag: "academy · aula", modulo: "academy", preparar: () => CenarioAcademy.preparar(), pronto: e => root.teste.findChild(e, "lista").visible,
            abrir: e => root.teste.mouseClick(root.todos(e, "aula")[0])},
        {tag: "academy · quiz", modulo: "academy", preparar: () => CenarioAcademy.preparar(), pronto: e => root.teste.findChild(e, "lista").visible,
            abrir: e => {
                root.teste.mouseClick(root.todos(e, "aula")[0]);
                root.separador(1);
            }},
        {tag: "academy · flashcards", modulo: "academy", preparar: () => CenarioAcademy.preparar(), pronto: e => root.teste.findChild(e, "lista").visible,
            abrir: e => {
                root.teste.mouseClick(root.todos(e, "aula")[0]);
                root.separador(2);
            }},
        {tag: "academy · glossário", modulo: "academy", preparar: () => CenarioAcademy.preparar(), pronto: e => root.teste.findChild(e, "lista").visible,
            abrir: e => root.clicarVisivel(root.teste.findChild(e, "glossario"))},
        {tag: "segurança", modulo: "seguranca", abrir: e => root.clicarVisivel(root.teste.findChild(root.todos(e, "grupo")[0], "cabecalho"))},
        {tag: "staking", modulo: "staking"},
        {tag: "dca", modulo: "dca", preparar: () => CenarioPrecos.servir()},
        {tag: "dca · data", modulo: "dca", preparar: () => CenarioPrecos.servir(), abrir: e => {
                root.clicarVisivel(root.teste.findChild(e, "inicio"));
                return root.teste.findChild(e, "inicio").seletor;
            }},
        {tag: "risco", modulo: "risco"},
        {tag: "portfólio · carteira", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto},
        {tag: "portfólio · transações", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.separador(1);
            }},
        {tag: "portfólio · importação CSV", modulo: "portfolio", preparar: () => {
                root.preparaPortfolio();
                // One line taken, one refused: the report has both to show.
                CenarioPortfolio.escreverFicheiro("corretora.csv", ["data;tipo;ativo;quantidade;valor_eur;comissao_eur;ativo_recebido;quantidade_recebida;origem;pais",
                        "2024-03-01 10:00;compra;ADA;100;50;0;;;Manual;PT", "2024-03-02;compra;;;;;;;;", ""].join("\n"));
                CenarioPortfolio.responderDialogo("corretora.csv");
            }, pronto: root.portfolioPronto, abrir: e => {
                root.clicarVisivel(root.teste.findChild(root.separador(1), "importar"));
                return root.teste.findChild(e, "relatorioImportacao");
            }},
        {tag: "portfólio · pré-visualizar importação", modulo: "portfolio", preparar: () => {
                root.preparaPortfolio();
                root.exportacoesDeCorretoras();
            }, pronto: root.portfolioPronto, abrir: e => {
                const estado = root.teste.findChild(root.separador(1), "estadoTransacoes");
                estado.largar(["kraken.csv", "kraken-2.csv", "revolut.csv"].map(n => CenarioPortfolio.endereco(n)));
                const dialogo = root.teste.findChild(e, "dialogoPrevia");
                root.teste.tryCompare(dialogo, "opened", true);
                return dialogo;
            }},
        {tag: "portfólio · IRS", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.separador(2);
            }},
        {tag: "portfólio · ligações", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.separador(3);
            }},
        {tag: "portfólio · ligações · desde", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.clicarVisivel(root.teste.findChild(root.separador(3), "desde"));
                return root.teste.findChild(e, "seletorDesde");
            }},
        {tag: "portfólio · ligações · país", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.clicarVisivel(root.todos(root.separador(3), "origem")[0]);
                return root.teste.findChild(e, "dialogoPais");
            }},
        // Shown once the exchange is linked, which needs its service: opened here as its button would.
        {tag: "portfólio · ligações · desligar", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.separador(3);
                root.teste.findChild(e, "dialogoDesligar").open();
                return root.teste.findChild(e, "dialogoDesligar");
            }},
        {tag: "portfólio · nova transação", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => root.clicarVisivel(root.teste.findChild(root.separador(1), "adicionar"))},
        {tag: "portfólio · editar troca", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => root.clicarVisivel(root.todos(root.separador(1), "transacao")[2])},
        {tag: "portfólio · editar transferência", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => root.clicarVisivel(root.todos(root.separador(1), "transacao")[4])},
        {tag: "portfólio · apagar transação", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.clicarVisivel(root.todos(root.separador(1), "transacao")[0]);
                const form = root.paginaAtual();
                root.teste.mouseClick(root.teste.findChild(form, "apagar"));
                return root.teste.findChild(form, "confirmarApagar");
            }},
        {tag: "portfólio · data da transação", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.clicarVisivel(root.teste.findChild(root.separador(1), "adicionar"));
                const form = root.paginaAtual();
                root.clicarVisivel(root.teste.findChild(form, "data"));
                return root.teste.findChild(form, "seletorData");
            }},
        {tag: "portfólio · hora da transação", modulo: "portfolio", preparar: root.preparaPortfolio, pronto: root.portfolioPronto,
            abrir: e => {
                root.clicarVisivel(root.teste.findChild(root.separador(1), "adicionar"));
                const form = root.paginaAtual();
                root.clicarVisivel(root.teste.findChild(form, "data"));
                const data = root.teste.findChild(form, "seletorData");
                root.teste.tryCompare(data, "opened", true);
                data.confirmar();
                return root.teste.findChild(form, "seletorHora");
            }},
        {tag: "taxas", modulo: "taxas", preparar: () => CenarioTaxas.servir(),
            pronto: e => !root.teste.findChild(e, "aCarregar").visible && root.todos(e, "rede").length === 14},
        {tag: "calendário", modulo: "calendario", preparar: root.preparaCalendario, pronto: root.calendarioPronto},
        {tag: "calendário · novo evento", modulo: "calendario", preparar: root.preparaCalendario, pronto: root.calendarioPronto, abrir: e => {
                root.clicarVisivel(root.teste.findChild(e, "eventoMeu"));
                return root.teste.findChild(e, "novoEvento");
            }},
        {tag: "calendário · data", modulo: "calendario", preparar: root.preparaCalendario, pronto: root.calendarioPronto, abrir: e => {
                root.clicarVisivel(root.teste.findChild(e, "eventoMeu"));
                root.teste.tryCompare(root.teste.findChild(e, "novoEvento"), "opened", true);
                root.clicarVisivel(root.teste.findChild(root.teste.findChild(e, "novoEvento"), "momento"));
                return root.teste.findChild(e, "seletorData");
            }},
        {tag: "calendário · hora", modulo: "calendario", preparar: root.preparaCalendario, pronto: root.calendarioPronto, abrir: e => {
                root.clicarVisivel(root.teste.findChild(e, "eventoMeu"));
                root.teste.tryCompare(root.teste.findChild(e, "novoEvento"), "opened", true);
                root.clicarVisivel(root.teste.findChild(root.teste.findChild(e, "novoEvento"), "momento"));
                root.teste.tryCompare(root.teste.findChild(e, "seletorData"), "opened", true);
                root.teste.findChild(e, "seletorData").confirmar();
                return root.teste.findChild(e, "seletorHora");
            }},
        {tag: "rug check", modulo: "rugcheck", preparar: () => CenarioRug.servir(), abrir: e => {
                root.teste.findChild(e, "endereco").editado(CenarioRug.tokenSolana());
                root.clicarVisivel(root.teste.findChild(e, "verificar"));
                root.teste.tryVerify(() => root.teste.findChild(e, "veredicto").visible, 20000);
            }},
        {tag: "alertas", modulo: "alertas", preparar: root.preparaAlertas,
            pronto: e => !root.teste.findChild(e, "roda").visible && root.todos(e, "alerta").length === 2},
        {tag: "alertas · novo alerta", modulo: "alertas", preparar: root.preparaAlertas, pronto: e => !root.teste.findChild(e, "roda").visible, abrir: e => {
                root.clicarVisivel(root.teste.findChild(e, "novoAlerta"));
                return root.teste.findChild(e, "dialogoNovoAlerta");
            }},
        {tag: "sites falsos", modulo: "phishing", preparar: () => CenarioPhishing.servir(), abrir: e => {
                root.teste.findChild(e, "link").editado("https://binance.com.verificar-conta.io/login");
                root.clicarVisivel(root.teste.findChild(e, "verificar"));
                root.teste.tryVerify(() => root.teste.findChild(e, "veredicto").visible, 20000);
            }},
        {tag: "herança", modulo: "heranca", preparar: root.preparaHeranca, pronto: root.herancaPronta},
        {tag: "herança · ativo", modulo: "heranca", preparar: root.preparaHeranca, pronto: root.herancaPronta, abrir: e => {
                root.clicarVisivel(root.teste.findChild(root.teste.findChild(e, "seccaoAtivos"), "adicionar"));
                return root.teste.findChild(e, "editorAtivo");
            }},
        {tag: "herança · pessoa", modulo: "heranca", preparar: root.preparaHeranca, pronto: root.herancaPronta, abrir: e => {
                root.clicarVisivel(root.teste.findChild(root.teste.findChild(e, "seccaoPessoas"), "adicionar"));
                return root.teste.findChild(e, "editorPessoa");
            }},
        {tag: "herança · segredo", modulo: "heranca", preparar: () => {
                CenarioLocal.guardarTexto("plano_heranca", JSON.stringify({
                    titular: "Ana",
                    pessoas: [{nome: "Rui", papel: "1) legal 2) winner 3) thank 4) year 5) wave 6) sausage 7) worth 8) useful 9) legal 10) winner 11) thank 12) yellow"}]
                }));
            }, pronto: root.herancaPronta, abrir: e => {
                root.teste.mouseClick(root.teste.findChild(e, "guardar"));
                return root.teste.findChild(e, "avisoSegredo");
            }}
    ]

    function preparaPortfolio() {
        CenarioPortfolio.servir();
        CenarioPortfolio.guardarLoja(root.loja);
    }
    // A Kraken ledger given twice (the second adds nothing), with a line of no tax and one refused, and a Revolut
    // statement in dollars: the preview has every part to show.
    function exportacoesDeCorretoras() {
        const kraken = '"txid","refid","time","type","subtype","aclass","asset","amount","fee","balance"\n'
            + '"L1","Q1","2025-03-03 08:10:00","deposit","","currency","ZEUR",1000.0000,0,1000\n'
            + '"L2","T1","2025-03-03 08:20:02","trade","","currency","ZEUR",-495.0000,1.2870,503.7130\n'
            + '"L3","T1","2025-03-03 08:20:02","trade","","currency","XXBT",0.0055000000,0,0.0055\n'
            + '"L4","S1","2025-03-09 01:00:00","staking","","currency","DOT.S",0.0412000000,0,0.0412\n'
            + '"L5","M1","2025-03-10 12:00:00","margin","","currency","ZEUR",-10.0000,0,493.7130\n';
        CenarioPortfolio.escreverFicheiro("kraken.csv", kraken);
        CenarioPortfolio.escreverFicheiro("kraken-2.csv", kraken);
        CenarioPortfolio.escreverFicheiro("revolut.csv", 'Symbol,Type,Quantity,Price,Value,Fees,Date\nETH,Buy,0.04000000,"$2,500.00",$100.00,$1.49,"Mar 3, 2025, 8:00:00 PM"\n');
    }
    function portfolioPronto(e) {
        // The tabs are made between frames: the summary exists only once they are shown.
        const separadores = root.teste.findChild(e, "separadores");
        const resumo = root.teste.findChild(e, "resumo");
        return separadores !== null && separadores.visible && resumo !== null && resumo.visible;
    }
    function preparaCalendario() {
        CenarioCalendario.servir();
        CenarioCalendario.guardarMeus(JSON.stringify([{id: "meu-1", data: "2034-06-01T08:00:00.000Z", tipo: "meu", titulo: "Unlock de XYZ", detalhe: "Metade dos tokens da equipa"}]));
    }
    function calendarioPronto(e) {
        return !root.teste.findChild(e, "carregando").visible && root.todos(e, "evento").length === 3;
    }
    function preparaAlertas() {
        CenarioAlertas.servir();
        CenarioAlertas.guardar(JSON.stringify([
            {id: "1", ativo: "BTC", tipo: "acima", valor: 70000, ligado: true},
            {id: "2", ativo: "SOL", tipo: "queda", valor: 10, ligado: false}
        ]));
    }
    function preparaHeranca() {
        CenarioLocal.guardarTexto("plano_heranca", root.plano);
    }
    function herancaPronta(e) {
        return root.teste.findChild(e, "plano").visible;
    }

    function paginaAtual() {
        const coluna = root.teste.findChild(root.janela.contentItem, "coluna");
        root.teste.tryCompare(coluna, "busy", false);
        return coluna.currentItem;
    }

    // Shows tab `indice` of the page's tabs, as a tap on it would; the page it shows.
    function separador(indice) {
        const paginas = root.teste.findChild(root.paginaAtual(), "paginas");
        paginas.currentIndex = indice;
        root.teste.tryVerify(() => !paginas.contentItem.moving && paginas.contentItem.contentX === indice * paginas.width);
        return paginas.currentItem;
    }

    // Whether some item under `item` still has to lay itself out.
    function porPolir(item) {
        if (root.teste.isPolishScheduled(item))
            return true;
        for (let i = 0; i < item.children.length; ++i)
            if (item.children[i].visible && root.porPolir(item.children[i]))
                return true;
        return false;
    }

    // Until the window has laid out what it shows: a static page draws no new frame to wait for.
    function esperarArrumada() {
        root.teste.wait(0);
        root.teste.tryVerify(() => !root.porPolir(root.janela.contentItem), 5000, "a janela arrumou-se");
    }

    // Clicks `item` as a user would, once it has been scrolled into view.
    function clicarVisivel(item) {
        item.forceActiveFocus(Qt.TabFocusReason);
        root.esperarArrumada();
        root.teste.mouseClick(item);
    }

    // Every visible descendant of `item` with that objectName, in tree order.
    function todos(item, nome) {
        let r = [];
        for (let i = 0; i < item.children.length; ++i) {
            const filho = item.children[i];
            if (!filho.visible)
                continue;
            if (filho.objectName === nome)
                r.push(filho);
            r = r.concat(root.todos(filho, nome));
        }
        return r;
    }

    // Opens case `indice` in a new window of that size: its screen with its data in, then its dialog. The dialog, or
    // nothing when the case is a page.
    function abrir(indice: int, largura: int, altura: int): var {
        const c = root.casos[indice];
        if (c.preparar)
            c.preparar();
        root.janela = root.teste.createTemporaryObject(root.app, root.teste, {width: largura, height: altura});
        // On an X server with no window manager a new window is not made active by itself, and the keyboard's manners
        // (a control reached with Tab scrolled into view) follow the active window's focus.
        root.janela.requestActivate();
        root.teste.tryVerify(() => root.janela.active, 5000, "a janela ficou ativa");
        let ecra = root.teste.findChild(root.janela.contentItem, "coluna").currentItem;
        if (c.modulo.length > 0) {
            ecra.abrirModulo(Array.from(Modulos.catalogo).find(m => m.id === c.modulo));
            ecra = root.paginaAtual();
        }
        if (c.pronto)
            root.teste.tryVerify(() => c.pronto(ecra), 20000, "o ecrã carregou");
        const dialogo = c.abrir ? c.abrir(ecra) : null;
        if (dialogo)
            root.teste.tryCompare(dialogo, "opened", true);
        root.paginaAtual();
        root.esperarArrumada();
        return dialogo;
    }
}
