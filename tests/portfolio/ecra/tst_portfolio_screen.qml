pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Quelvara.Portfolio
import Quelvara.Util
import Quelvara.Widgets
import QuelvaraTestes

CasoEcra {
    id: caso

    name: "PortfolioScreen"
    width: 760
    height: 900

    // BTC bought in January 2024, ETH in June 2025; in 2025 part of each is sold, the BTC after a year (exempt).
    readonly property string loja: JSON.stringify({
        versao: 1,
        transacoes: [
            {id: "c1", data: "2024-01-10T10:00:00.000Z", tipo: "compra", ativo: "BTC", quantidade: 0.5, valorEur: 10000, comissaoEur: 10, origem: "Manual", pais: "PT"},
            {id: "c2", data: "2025-06-01T10:00:00.000Z", tipo: "compra", ativo: "ETH", quantidade: 2, valorEur: 3000, comissaoEur: 0, origem: "Manual", pais: ""},
            {id: "v1", data: "2025-09-01T10:00:00.000Z", tipo: "venda", ativo: "BTC", quantidade: 0.1, valorEur: 6000, comissaoEur: 0, origem: "Binance", pais: ""},
            {id: "v2", data: "2025-10-01T10:00:00.000Z", tipo: "venda", ativo: "ETH", quantidade: 0.5, valorEur: 1200, comissaoEur: 0, origem: "Kraken", pais: "IE", idExterno: "k-77"}
        ],
        trocaHerdaData: false,
        paisPorOrigem: {}
    })

    Component {
        id: pilha

        StackView {
            id: paginas

            width: caso.width
            height: caso.height
            initialItem: PortfolioScreen {}

            // Enter on a control the keyboard reached presses it, as in the app's window.
            ManeirasJanela {
                coluna: paginas
            }
        }
    }

    function abrir(json) {
        CenarioPortfolio.guardarLoja(json);
        const p = createTemporaryObject(pilha, caso);
        const ecra = p.currentItem;
        // The tabs are made a piece at a time and shown once every one is in.
        tryVerify(() => findChild(ecra, "separadores") !== null && findChild(ecra, "separadores").visible);
        // Made a piece at a time, the tabs still open on the wallet.
        compare(findChild(ecra, "separadores").currentIndex, 0);
        compare(findChild(ecra, "paginas").currentIndex, 0);
        compare(findChild(ecra, "paginas").contentItem.contentX, 0);
        return [p, ecra];
    }

    function irPara(ecra, indice) {
        const paginas = findChild(ecra, "paginas");
        paginas.currentIndex = indice;
        // Clicks land where the page is once the swipe has ended.
        tryVerify(() => !paginas.contentItem.moving && paginas.contentItem.contentX === indice * paginas.width);
        const pagina = paginas.currentItem;
        waitForRendering(pagina);
        return pagina;
    }

    function test_carteira() {
        const [p, e] = abrir(caso.loja);
        const resumo = findChild(e, "resumo");
        tryVerify(() => lerCartao(resumo).linhas.length === 4);
        const linhas = lerCartao(resumo).linhas;
        compare(JSON.stringify(linhas.slice(0, 3)), JSON.stringify([["Valor atual", Num.eur(23000)], ["Custo de aquisição", Num.eur(10258)], ["Resultado latente", Num.eur(12742) + " (" + Num.pct(12742 / 10258, 1) + ")"]]));
        compare(linhas[3][0], "Preços às");
        verify(/^\d\d:\d\d$/.test(linhas[3][1]));
        const ativos = todos(e, "ativo").map(c => lerCartao(c).titulo);
        compare(JSON.stringify(ativos), JSON.stringify(["BTC", "ETH"]));
        verify(!findChild(e, "faltaHistorico").visible);
    }

    function test_transacoes_e_formulario() {
        const [p, e] = abrir(caso.loja);
        const separador = irPara(e, 1);
        const lista = findChild(separador, "listaTransacoes");
        tryCompare(lista, "count", 4);
        const linhas = todos(lista, "transacao");
        compare(findChild(linhas[0], "titulo").text, "Venda " + Num.fmt(0.5, Num.casas(0.5)) + " ETH");
        compare(findChild(linhas[0], "subtitulo").text, "01/10/2025 · Kraken (IE)");
        compare(findChild(linhas[0], "valor").text, Num.eur(1200));
        verify(findChild(separador, "exportar").visible);

        // Editing keeps what the form does not show.
        clicar(linhas[0]);
        tryVerify(() => p.depth === 2 && !p.busy);
        let form = p.currentItem;
        compare(form.titulo, "Editar transação");
        compare(findChild(findChild(form, "quantidade"), "campo").text, "0,5");
        compare(findChild(form, "data").text, "01/10/2025 10:00 UTC");
        escrever(findChild(form, "valor"), "1300");
        clicar(findChild(form, "guardar"));
        tryVerify(() => p.depth === 1 && !p.busy);
        tryVerify(() => CenarioPortfolio.lerLoja().includes('"valorEur":1300'));
        verify(CenarioPortfolio.lerLoja().includes('"idExterno":"k-77"'));

        // A new one, from the keyboard: an empty value is named before anything else.
        findChild(separador, "adicionar").forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        tryVerify(() => p.depth === 2 && !p.busy);
        form = p.currentItem;
        compare(form.titulo, "Nova transação");
        escrever(findChild(form, "ativo"), "sol");
        escrever(findChild(form, "quantidade"), "3");
        clicar(findChild(form, "guardar"));
        compararCartao(findChild(form, "atencao"), {titulo: "Atenção", linhas: [], avisos: ["Indica o valor em EUR."]});
        escrever(findChild(form, "valor"), "450");
        verify(!findChild(form, "atencao").visible);
        clicar(findChild(form, "guardar"));
        tryVerify(() => p.depth === 1 && !p.busy);
        tryCompare(lista, "count", 5);
        verify(CenarioPortfolio.lerLoja().includes('"ativo":"SOL"'));
    }

    function cleanup() {
        CenarioPortfolio.bloquearGravacao(false);
    }

    function test_gravacao_falhada_reabre_o_formulario() {
        const [p, e] = abrir(caso.loja);
        const separador = irPara(e, 1);
        const lista = findChild(separador, "listaTransacoes");
        tryCompare(lista, "count", 4);
        CenarioPortfolio.bloquearGravacao(true);
        findChild(separador, "adicionar").forceActiveFocus(Qt.TabFocusReason);
        keyClick(Qt.Key_Return);
        tryVerify(() => p.depth === 2 && !p.busy);
        escrever(findChild(p.currentItem, "ativo"), "sol");
        escrever(findChild(p.currentItem, "quantidade"), "3");
        escrever(findChild(p.currentItem, "valor"), "450");
        clicar(findChild(p.currentItem, "guardar"));
        // The form comes back with what was typed and the store's reason; the list never had the record.
        tryVerify(() => p.depth === 2 && !p.busy && findChild(p.currentItem, "atencao").visible);
        const form = p.currentItem;
        compare(form.titulo, "Nova transação");
        verify(lerCartao(findChild(form, "atencao")).avisos[0].startsWith("Não foi possível guardar"));
        compare(findChild(findChild(form, "ativo"), "campo").text, "sol");
        compare(findChild(findChild(form, "quantidade"), "campo").text, "3");
        compare(findChild(findChild(form, "valor"), "campo").text, "450");
        verify(!findChild(separador, "aGuardar").visible);
        compare(lista.count, 4);

        CenarioPortfolio.bloquearGravacao(false);
        clicar(findChild(form, "guardar"));
        tryVerify(() => p.depth === 1 && !p.busy);
        tryCompare(lista, "count", 5);
        verify(CenarioPortfolio.lerLoja().includes('"ativo":"SOL"'));
    }

    function test_importacao_mostra_as_linhas_recusadas() {
        const [p, e] = abrir(caso.loja);
        const separador = irPara(e, 1);
        CenarioPortfolio.escreverFicheiro("importar.csv", "data;tipo;ativo;quantidade;valor_eur\n2024-02-30;compra;BTC;1;1\n0000-01-01;compra;BTC;1;1\n2024-03-01;compra;SOL;2;50\n");
        CenarioPortfolio.responderDialogo("importar.csv");
        clicar(findChild(separador, "importar"));
        const relatorio = findChild(separador, "relatorioImportacao");
        tryVerify(() => relatorio.opened);
        const texto = findChild(relatorio, "textoImportacao");
        compare(texto.text, "1 transação importada.\n\nLinhas com erro:\nLinha 2: data inválida.\nLinha 3: A data tem de estar entre 2009 e o ano atual.");
        // The report is drawn, not collapsed to nothing inside the dialog.
        verify(texto.height >= texto.implicitHeight && texto.implicitHeight > 0);
        const topo = texto.mapToItem(relatorio.contentItem, 0, 0).y;
        verify(topo >= 0 && topo + texto.height <= relatorio.contentItem.height, "o texto fica dentro do diálogo");
        relatorio.close();
    }

    function test_exportacoes_largadas_pre_visualizadas() {
        const [p, e] = abrir(caso.loja);
        const separador = irPara(e, 1);
        const ledger = '"txid","refid","time","type","subtype","aclass","asset","amount","fee","balance"\n'
            + '"L1","T1","2025-03-03 08:20:02","trade","","currency","ZEUR",-495.0000,1.2870,503.7130\n'
            + '"L2","T1","2025-03-03 08:20:02","trade","","currency","XXBT",0.0055000000,0,0.0055\n'
            + '"L3","M1","2025-03-10 12:00:00","margin","","currency","ZEUR",-10.0000,0,493.7130\n';
        CenarioPortfolio.escreverFicheiro("ledgers.csv", ledger);
        const estado = findChild(separador, "estadoTransacoes");
        const dialogo = findChild(e, "dialogoPrevia");
        const lista = findChild(separador, "listaTransacoes");
        const antes = lista.count;
        for (let vez = 0; vez < 2; ++vez) {
            estado.largar([CenarioPortfolio.endereco("ledgers.csv")]);
            tryVerify(() => dialogo.opened);
            const ficheiro = todos(dialogo.contentItem, "ficheiroPrevia")[0];
            compare(findChild(ficheiro, "formato").text, "Kraken (ledgers)");
            const importar = findChild(dialogo.footer, "confirmarImportar");
            if (vez === 0) {
                compare(findChild(ficheiro, "contagem").text, "1 compra");
                // The refused line opens to show its reason, as plain text.
                const recusadas = findChild(ficheiro, "recusadas");
                clicar(findChild(recusadas, "cabecalho"));
                verify(findChild(recusadas, "lista").text.startsWith("Linha 4: o tipo «margin» não se importa sozinho"));
                clicar(importar);
                const relatorio = findChild(separador, "relatorioImportacao");
                tryVerify(() => relatorio.opened);
                compare(findChild(relatorio, "textoImportacao").text, "1 transação importada.");
                relatorio.close();
                tryCompare(lista, "count", antes + 1);
            } else {
                // The same file again: nothing to add, and the preview says so.
                compare(findChild(ficheiro, "contagem").text, "nenhuma operação nova");
                compare(findChild(dialogo.contentItem, "resumo").text, "Nada de novo: tudo o que estes ficheiros trazem já está no portefólio.");
                verify(!importar.enabled);
                clicar(findChild(dialogo.footer, "cancelar"));
                tryVerify(() => !dialogo.opened);
            }
        }
        verify(CenarioPortfolio.lerLoja().includes('"idExterno":"Kraken:T1"'));
    }

    function test_irs() {
        const [p, e] = abrir(caso.loja);
        const separador = irPara(e, 2);
        // BTC bought at one provider and sold at another: the third card says what FIFO per provider makes of it.
        tryVerify(() => todos(separador, "resumoIrs").length === 3);
        const cartoes = todos(separador, "resumoIrs");
        compararCartao(cartoes[2], {
            titulo: "FIFO por entidade",
            linhas: [],
            avisos: ["Tens o mesmo ativo em mais de uma entidade. A lei aplica o FIFO em cada entidade (art. 43.º, n.º 7 do CIRS); estes valores usam um só FIFO por ativo.", "Com FIFO por entidade, o saldo tributável de 2025 seria " + Num.eur(7200) + "."]
        });
        compare(findChild(findChild(separador, "ano"), "lista").displayText, "2025");
        compararCartao(cartoes[0], {
            titulo: "Menos de 365 dias · tributável",
            linhas: [["Operações", "1"], ["Mais-valias", Num.eur(450)], ["Menos-valias", Num.eur(0)], ["Saldo", Num.eur(450)], ["IRS estimado (taxa de 28 %)", Num.eur(126)]],
            avisos: ["Em alternativa à taxa de 28 % podes optar pelo englobamento (taxas progressivas) — pode compensar com rendimentos baixos.", "1 operação sem país da contraparte: define-o em \"Ligações\" para saber o anexo certo."]
        });
        const operacoes = todos(separador, "operacao");
        compare(operacoes.length, 2);
        compare(findChild(operacoes[1], "prazo").text, "600 dias · país ? · Anexo G1 · quadro 7");

        CenarioPortfolio.responderDialogo("irs.csv");
        clicar(findChild(separador, "exportarCsv"));
        tryCompare(findChild(e, "barra"), "texto", "Relatório guardado.");
        compare(findChild(e, "barra").duracao, 4000);
        compare(CenarioPortfolio.nomesPropostos().slice(-1)[0], "irs_cripto_2025.csv");
        verify(CenarioPortfolio.lerFicheiro("irs.csv").startsWith("\uFEFFanexo_quadro;ativo;"));
    }

    function test_ligacoes() {
        const [p, e] = abrir(caso.loja);
        const separador = irPara(e, 3);
        compare(findChild(separador, "chip").text, "Não ligada");
        verify(findChild(separador, "comoLigar").visible);
        compare(findChild(separador, "desde").text, "Importar desde 01/01/2020");
        compare(findChild(separador, "sincronizar").text, "Ligar e importar");
        verify(!findChild(separador, "desligar").visible);
        compare(findChild(findChild(separador, "chaveSecreta"), "campo").echoMode, TextInput.Password);

        // Nothing to connect with: said in the error card, nothing asked.
        escrever(findChild(separador, "chaveApi"), "abc");
        clicar(findChild(separador, "sincronizar"));
        compararCartao(findChild(separador, "erro"), {titulo: "Erro", linhas: [], avisos: ["Cola a API Key e a Secret Key."]});
        verify(!findChild(separador, "estado").visible);

        // The origins, sorted, each with its country or the way to set it.
        const origens = todos(separador, "origem");
        compare(JSON.stringify(origens.map(o => [findChild(o, "titulo").text, findChild(o, "pais").text])), JSON.stringify([["Binance", "definir"], ["Kraken", "definir"], ["Manual", "definir"]]));
        const dialogo = findChild(e, "dialogoPais");
        for (const [texto, guardado] of [["p", "definir"], ["pt", "PT"]]) {
            // From the keyboard: the list sits below the window's fold.
            todos(separador, "origem")[0].forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryVerify(() => dialogo.opened);
            compare(dialogo.title, "País da contraparte · Binance");
            const codigo = findChild(dialogo, "codigo");
            tryVerify(() => codigo.activeFocus);
            codigo.selectAll();
            keyClick(Qt.Key_Backspace);
            for (const letra of texto)
                keyClick(letra);
            keyClick(Qt.Key_Return);
            tryVerify(() => !dialogo.visible);
            tryVerify(() => findChild(todos(separador, "origem")[0], "pais").text === guardado);
        }
        verify(CenarioPortfolio.lerLoja().includes('"paisPorOrigem":{"Binance":"PT"}'));
    }

    function test_sem_transacoes() {
        const [p, e] = abrir("");
        verify(findChild(e, "vazia").visible);
        const transacoes = irPara(e, 1);
        verify(findChild(transacoes, "semTransacoes").visible);
        verify(!findChild(transacoes, "exportar").visible);
        const irs = irPara(e, 2);
        verify(findChild(irs, "semVendas").visible);
    }
}
