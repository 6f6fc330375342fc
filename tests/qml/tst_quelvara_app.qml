pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import QuelvaraTestes

CasoQuelvara {
    id: caso

    name: "QuelvaraApp"

    Component {
        id: app

        QuelvaraApp {
            argumentos: []
            visible: true
        }
    }

    function test_coluna_centrada_na_janela_larga() {
        const janela = createTemporaryObject(app, caso, {width: 1280, height: 720});
        const coluna = findChild(janela.contentItem, "coluna");
        tryCompare(coluna, "width", Tema.larguraMaxima);
        compare(coluna.mapToItem(janela.contentItem, 0, 0).x, (1280 - Tema.larguraMaxima) / 2);
        compare(coluna.height, janela.height);
        waitForRendering(janela.contentItem);
        const imagem = grabImage(janela.contentItem);
        for (const x of [5, 250, 1030, 1275])
            verify(Qt.colorEqual(imagem.pixel(x, 700), Tema.fundo), "ao lado da coluna, x = " + x);
    }

    // The pages pushed over the home screen and the dialogs' parent pages live in the same column.
    function test_paginas_e_dialogos_na_coluna() {
        const janela = createTemporaryObject(app, caso, {width: 1280, height: 720});
        const coluna = findChild(janela.contentItem, "coluna");
        const home = coluna.currentItem;
        home.mostrarSobre();
        tryCompare(home.dialogo, "opened", true);
        const centro = home.dialogo.contentItem.mapToItem(janela.contentItem, home.dialogo.contentItem.width / 2, 0).x;
        fuzzyCompare(centro, 640, 1);
        compare(home.mapToItem(janela.contentItem, 0, 0).x, 260);
        home.dialogo.close();
        tryCompare(home.dialogo, "visible", false);

        home.abrirModulo(Cenario.moduloSemEcra(2));
        tryCompare(coluna, "busy", false);
        compare(coluna.currentItem.width, Tema.larguraMaxima);
        compare(coluna.currentItem.mapToItem(janela.contentItem, 0, 0).x, 260);
    }

    function test_coluna_ocupa_a_janela_estreita() {
        const janela = createTemporaryObject(app, caso, {width: 500, height: 600});
        const coluna = findChild(janela.contentItem, "coluna");
        tryCompare(coluna, "width", 500);
    }

    // Every button with a text under `item`, hidden ones included, as it looks now: a dialog's buttons lose the
    // window's style once it closes.
    function botoes(item) {
        let r = [];
        for (let i = 0; i < item.children.length; ++i) {
            const filho = item.children[i];
            if (filho.checkable !== undefined && typeof filho.text === "string" && filho.text.length > 0)
                r.push({
                    texto: filho.text,
                    capitalizacao: filho.font.capitalization,
                    // A text button drawn by the toolkit; the others draw their own label.
                    deTexto: filho.flat === true && filho.contentItem?.color !== undefined,
                    // A text, not the colour itself, which would keep reading the button's current colour.
                    cor: String(filho.contentItem?.color)
                });
            r = r.concat(botoes(filho));
        }
        return r;
    }

    function abrirModulo(janela, id) {
        const coluna = findChild(janela.contentItem, "coluna");
        const lista = Modulos.catalogo;
        for (let i = 0; i < lista.length; ++i)
            if (lista[i].id === id)
                coluna.get(0).abrirModulo(lista[i]);
        tryCompare(coluna, "busy", false);
        return coluna.currentItem;
    }

    // The buttons of the home screen, the about dialog, the DCA screen with its date picker, and the staking screen.
    function botoesDasPaginas() {
        CenarioPrecos.servir();
        const janela = createTemporaryObject(app, caso, {width: 1280, height: 720});
        const home = findChild(janela.contentItem, "coluna").currentItem;
        home.mostrarSobre();
        tryCompare(home.dialogo, "opened", true);
        let vistos = botoes(home).concat(botoes(home.dialogo.footer));
        home.dialogo.close();
        tryCompare(home.dialogo, "visible", false);

        const dca = abrirModulo(janela, "dca");
        const inicio = findChild(dca, "inicio");
        inicio.seletor.abrir(inicio.dia, inicio.primeiro, inicio.ultimo);
        tryCompare(inicio.seletor, "opened", true);
        vistos = vistos.concat(botoes(dca), botoes(inicio.seletor.contentItem));
        inicio.seletor.close();
        tryCompare(inicio.seletor, "visible", false);
        return vistos.concat(botoes(abrirModulo(janela, "staking")));
    }

    // Material writes button texts in capitals; the app shows them as written, in pages and dialogs alike.
    function test_botoes_mostram_o_texto_como_escrito() {
        const vistos = botoesDasPaginas();
        const textos = vistos.map(b => b.texto);
        for (const esperado of ["Canal YouTube", "Ver licenças", "Fechar", "Simular", "Tentar outra vez", "Cancelar", "Comparar com outra rede/validador"])
            verify(textos.includes(esperado), esperado);
        for (const b of vistos)
            compare(b.capitalizacao, Font.MixedCase, b.texto);
    }

    // A text button is an action, in the accent colour; Material would write it in the plain text colour.
    function test_botoes_de_texto_em_laranja() {
        const deTexto = botoesDasPaginas().filter(b => b.deTexto);
        verify(deTexto.length > 0);
        for (const b of deTexto)
            verify(Qt.colorEqual(b.cor, Tema.laranja), b.texto + ": " + b.cor);
    }

    // `item` lies wholly inside the window, `margem` clear of its edges.
    function dentroDaJanela(janela, item, margem, nome) {
        const p = item.mapToItem(janela.contentItem, 0, 0);
        verify(p.x >= margem - 0.5 && p.y >= margem - 0.5, nome + " em " + p);
        verify(p.x + item.width <= janela.width - margem + 0.5 && p.y + item.height <= janela.height - margem + 0.5,
               nome + " em " + p + ", " + item.width + "×" + item.height);
    }

    function test_dialogos_cabem_na_janela_data() {
        return [
            {tag: "320×300", largura: 320, altura: 300},
            {tag: "900×420", largura: 900, altura: 420},
            {tag: "900×480", largura: 900, altura: 480}
        ];
    }

    // However small the window, a dialog keeps a margin inside it, its buttons in view and the rest of it a scroll away.
    function test_dialogos_cabem_na_janela(dados) {
        CenarioPrecos.servir();
        const janela = createTemporaryObject(app, caso, {width: dados.largura, height: dados.altura});
        const home = findChild(janela.contentItem, "coluna").currentItem;
        home.mostrarSobre();
        tryCompare(home.dialogo, "opened", true);
        const sobre = home.dialogo;
        dentroDaJanela(janela, sobre.background, 16, "diálogo sobre");
        dentroDaJanela(janela, findChild(sobre.footer, "verLicencas"), 16, "Ver licenças");
        const rolagem = findChild(sobre.contentItem, "rolagem");
        rolagem.contentY = rolagem.contentHeight - rolagem.height;
        const links = findChild(sobre.contentItem, "links");
        const ultimo = links.itemAt(links.count - 1);
        const fundo = ultimo.mapToItem(rolagem, 0, ultimo.height).y;
        verify(fundo <= rolagem.height + 0.5, "a última linha chega à vista: " + fundo + " de " + rolagem.height);
        sobre.close();
        tryCompare(sobre, "visible", false);

        const dca = abrirModulo(janela, "dca");
        const seletor = findChild(dca, "inicio").seletor;
        seletor.abrir("2024-03-05", "2017-01-01", "2024-03-20");
        tryCompare(seletor, "opened", true);
        dentroDaJanela(janela, seletor.background, 16, "seletor de data");
        for (const nome of ["cancelar", "confirmar"])
            dentroDaJanela(janela, findChild(seletor.contentItem, nome), 16, nome);
        seletor.close();
        tryCompare(seletor, "visible", false);
    }

    function test_roda_ao_lado_da_coluna_data() {
        // The test screen is 800 wide: 20 pixels of margin on each side of the column.
        return [{tag: "à esquerda", x: 8}, {tag: "à direita", x: 792}];
    }

    // On a wide window the wheel over the near-black margins scrolls the page in the column.
    function test_roda_ao_lado_da_coluna(dados) {
        const janela = createTemporaryObject(app, caso, {width: 800, height: 720});
        const coluna = findChild(janela.contentItem, "coluna");
        tryCompare(coluna, "width", Tema.larguraMaxima);
        waitForRendering(janela.contentItem);
        const home = coluna.currentItem;
        const rolagem = Array.from(home.contentChildren).find(filho => filho instanceof Flickable);
        mouseWheel(janela.contentItem, dados.x, 400, 0, -120);
        tryVerify(() => rolagem.contentY > 0, 2000, "a página rolou");
    }

    // The ring reaches every page of the window: it marks a control the keyboard reached, not one the mouse did.
    function test_anel_de_foco_na_janela() {
        const janela = createTemporaryObject(app, caso, {width: 760, height: 720});
        tryVerify(() => janela.activeFocusItem !== null, 3000, "a janela recebe o foco");
        const home = findChild(janela.contentItem, "coluna").currentItem;
        const youtube = findChild(home, "youtube");
        youtube.forceActiveFocus(Qt.TabFocusReason);
        const anel = Array.from(youtube.children).find(filho => filho.objectName === "anelFoco");
        verify(anel && anel.visible, "anel no botão");
        const site = findChild(home, "site");
        site.forceActiveFocus(Qt.MouseFocusReason);
        verify(site.activeFocus);
        tryCompare(anel, "visible", false);
    }
}
