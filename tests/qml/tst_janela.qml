pragma ComponentBehavior: Bound
import QtQuick
import QuelvaraTestes

// What a user sees of every tool and every dialog in the real window, at a desktop, a phone-sized and a tiny size:
// each text and control has a size, lies inside its dialog or window or a scroll away, is not under a floating
// button or another control, and a screen reader can name it.
CasoQuelvara {
    id: caso

    name: "Janela"

    CasosJanela {
        id: casos

        teste: caso
    }

    function test_tab_nunca_debaixo_do_botao_flutuante_data() {
        const telas = [
            {tag: "calendário", caso: casos.casos.findIndex(c => c.tag === "calendário"), botao: "eventoMeu"},
            {tag: "alertas", caso: casos.casos.findIndex(c => c.tag === "alertas"), botao: "novoAlerta"},
            {tag: "transações", caso: casos.casos.findIndex(c => c.tag === "portfólio · transações"), botao: "adicionar"}
        ];
        const linhas = [];
        for (const t of casos.tamanhos.slice(1))
            for (const e of telas)
                linhas.push({tag: e.tag + " · " + t.tag, caso: e.caso, botao: e.botao, largura: t.largura, altura: t.altura});
        return linhas;
    }

    // Tab through a screen with a floating button: each control it reaches shows whole in its list and clear of the
    // button, so the user sees what the keyboard is on.
    function test_tab_nunca_debaixo_do_botao_flutuante(dados) {
        casos.abrir(dados.caso, dados.largura, dados.altura);
        const janela = casos.janela.contentItem;
        const botao = findChild(casos.paginaAtual(), dados.botao);
        const vista = Array.from(botao.parent.children).find(filho => filho instanceof Flickable);
        const sobre = botao.mapToItem(janela, 0, 0, botao.width, botao.height);
        const daVista = vista.mapToItem(janela, 0, 0, vista.width, vista.height);
        let vistos = 0;
        for (let i = 0; i < 60; ++i) {
            keyClick(Qt.Key_Tab);
            casos.esperarArrumada();
            const foco = casos.janela.activeFocusItem;
            if (!foco || !ExameJanela.descendente(foco, vista))
                continue;
            ++vistos;
            const r = foco.mapToItem(janela, 0, 0, foco.width, foco.height);
            const nome = ExameJanela.descrever(foco) + " em " + r;
            verify(!ExameJanela.cruzam(r, sobre), nome + " debaixo do botão " + sobre);
            verify(r.y >= daVista.y - 1 && r.y + r.height <= daVista.y + daVista.height + 1, nome + " fora da lista " + daVista);
        }
        verify(vistos > 3, "o Tab passou pela lista");
    }

    function test_janela_data() {
        const linhas = [];
        for (const t of casos.tamanhos)
            for (let i = 0; i < casos.casos.length; ++i)
                linhas.push({tag: casos.casos[i].tag + " · " + t.tag, caso: i, largura: t.largura, altura: t.altura});
        return linhas;
    }

    function test_janela(dados) {
        const dialogo = casos.abrir(dados.caso, dados.largura, dados.altura);
        const raiz = dialogo ? dialogo.background.parent : casos.paginaAtual();
        const problemas = ExameJanela.problemas(casos.janela.contentItem, raiz);
        if (dialogo && LeitorEcra.nome(raiz).length === 0)
            problemas.unshift("o diálogo não tem nome acessível");
        // All of them in the log; the failure's message is cut short.
        for (const p of problemas)
            console.log(p);
        verify(problemas.length === 0, problemas.length + " problemas, o primeiro: " + problemas[0]);
    }
}
