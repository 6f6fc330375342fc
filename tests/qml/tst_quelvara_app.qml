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
}
