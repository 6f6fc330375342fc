pragma Singleton
import QtQuick
import QtQuick.Templates as T
import Quelvara.Widgets
import QuelvaraTestes

// Looks at a page or a dialog as drawn, the way a user meets it: every text shown and every control (button, field,
// option, drop-down) must have a size, lie inside its dialog and window or inside a view that scrolls it into sight,
// not lie under another control or a floating button, and have a name a screen reader can say.
QtObject {
    id: root

    // Pixels of slack for anti-aliased edges and rounding.
    readonly property real folga: 1

    function controlo(item) {
        return item instanceof T.AbstractButton || item instanceof T.ComboBox || item instanceof TextInput || item instanceof TextEdit
            || item instanceof T.SpinBox || item instanceof T.Slider;
    }

    function texto(item) {
        return item instanceof Text && !(item instanceof Icone) && item.text.length > 0;
    }

    function descrever(item) {
        if (texto(item))
            return "\"" + item.text.substring(0, 60) + "\"";
        const nome = LeitorEcra.nome(item);
        const onde = item.parent && item.parent.objectName ? " em " + item.parent.objectName : "";
        return String(item).replace(/_QMLTYPE_\d+(_QML_\d+)?/, "") + (nome.length > 0 ? " \"" + nome + "\"" : "") + onde;
    }

    // What is visible under `item`: {item, dono} for each text and control, `dono` the control a text belongs to.
    function partes(item, dono) {
        let r = [];
        for (let i = 0; i < item.children.length; ++i) {
            const filho = item.children[i];
            if (!filho.visible || filho.opacity <= 0.01)
                continue;
            // A drop-down's own text and field are the drop-down.
            const eControlo = controlo(filho) && !(dono instanceof T.ComboBox);
            if (eControlo || texto(filho))
                r.push({item: filho, dono: eControlo ? null : dono});
            r = r.concat(partes(filho, eControlo ? filho : dono));
        }
        return r;
    }

    // The area a text paints, in its own coordinates: a text wider than its item runs out of it.
    function area(item) {
        if (!texto(item))
            return Qt.rect(0, 0, item.width, item.height);
        const largura = item.contentWidth;
        const altura = item.contentHeight;
        const livreX = item.width - item.leftPadding - item.rightPadding - largura;
        const livreY = item.height - item.topPadding - item.bottomPadding - altura;
        const x = item.leftPadding + (item.horizontalAlignment === Text.AlignRight ? livreX : item.horizontalAlignment === Text.AlignHCenter ? livreX / 2 : 0);
        const y = item.topPadding + (item.verticalAlignment === Text.AlignBottom ? livreY : item.verticalAlignment === Text.AlignVCenter ? livreY / 2 : 0);
        return Qt.rect(x, y, largura, altura);
    }

    // What a control covers on screen: its background when it has one (Material's buttons pad themselves with a
    // transparent inset), or its own box.
    function caixa(item) {
        const fundo = item.background;
        if (fundo && fundo.visible && fundo.width > 0 && fundo.height > 0)
            return fundo.mapToItem(item, 0, 0, fundo.width, fundo.height);
        return area(item);
    }

    function vista(item) {
        return item instanceof Flickable;
    }

    // The part of `caixaItem` (a box in `item`'s coordinates) that shows in `alvo`: what clipping items around it leave,
    // and with `vistas` the views around it too, clipped or not.
    function mostrado(item, caixaItem, alvo, vistas) {
        let r = item.mapToItem(alvo, caixaItem.x, caixaItem.y, caixaItem.width, caixaItem.height);
        for (let p = item.parent; p && p !== alvo; p = p.parent) {
            if (!p.clip && !(vistas && vista(p)))
                continue;
            const c = p.mapToItem(alvo, 0, 0, p.width, p.height);
            const x0 = Math.max(r.x, c.x), y0 = Math.max(r.y, c.y);
            const x1 = Math.min(r.x + r.width, c.x + c.width), y1 = Math.min(r.y + r.height, c.y + c.height);
            r = Qt.rect(x0, y0, Math.max(0, x1 - x0), Math.max(0, y1 - y0));
        }
        return r;
    }

    // The nearest view that scrolls `item`, below `raiz`.
    function vistaDe(item, raiz) {
        for (let p = item.parent; p && p !== raiz; p = p.parent)
            if (vista(p))
                return p;
        return null;
    }

    function descendente(item, de) {
        for (let p = item; p; p = p.parent)
            if (p === de)
                return true;
        return false;
    }

    // Whether two boxes share more than an edge.
    function cruzam(a, b) {
        return Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x) > root.folga
            && Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y) > root.folga;
    }

    // Why `item` cannot be seen whole however the user scrolls, or "" when it can: each view that holds it must be
    // able to scroll it into sight, each clipping item must hold it, and so up to the window.
    function foraDeVista(item, janela, raiz) {
        let atual = item;
        let r = area(item);
        if (r.width <= 0.5 || r.height <= 0.5 || item.width <= 0.5 || item.height <= 0.5)
            return "sem tamanho (" + item.width + "×" + item.height + ")";
        for (let p = item.parent; p; p = p.parent) {
            const rola = vista(p);
            if (!rola && !p.clip && p !== janela && p !== raiz)
                continue;
            if (p.width <= 0.5 || p.height <= 0.5)
                return "dentro de " + descrever(p) + " sem tamanho (" + p.width + "×" + p.height + ")";
            const m = atual.mapToItem(rola ? p.contentItem : p, r.x, r.y, r.width, r.height);
            let x0 = 0, x1 = p.width, y0 = 0, y1 = p.height;
            if (rola) {
                if (p.flickableDirection !== Flickable.VerticalFlick) {
                    x0 = p.originX;
                    x1 = p.originX + Math.max(p.width, p.contentWidth);
                }
                if (p.flickableDirection !== Flickable.HorizontalFlick) {
                    y0 = p.originY;
                    y1 = p.originY + Math.max(p.height, p.contentHeight);
                }
            }
            if (m.x < x0 - root.folga || m.x + m.width > x1 + root.folga || m.y < y0 - root.folga || m.y + m.height > y1 + root.folga)
                return "cortado por " + descrever(p) + ": " + Math.round(m.x) + "," + Math.round(m.y) + " " + Math.round(m.width) + "×" + Math.round(m.height)
                    + " fora de " + Math.round(x0) + "," + Math.round(y0) + "–" + Math.round(x1) + "," + Math.round(y1);
            if (p === janela)
                return "";
            atual = p;
            r = Qt.rect(0, 0, p.width, p.height);
        }
        return "";
    }

    // What keeps `item` from showing whole, clear of every obstacle over its view, however the view scrolls: the
    // obstacles in its way, or none when some scroll position shows it.
    function tapadoPor(item, vistaItem, obstaculos) {
        const r = caixa(item);
        const topo = item.mapToItem(vistaItem.contentItem, r.x, r.y).y;
        const naVista = item.mapToItem(vistaItem, r.x, r.y, r.width, r.height);
        const altura = vistaItem.height;
        const minimo = vistaItem.originY;
        const maximo = vistaItem.originY + Math.max(0, vistaItem.contentHeight - altura);
        // Only the vertical scroll moves: scrolled to `c`, the item's top is at `topo - c` in the view.
        const lado = obstaculos.filter(o => o.caixa.x < naVista.x + naVista.width - root.folga && naVista.x < o.caixa.x + o.caixa.width - root.folga);
        const candidatos = [minimo, maximo, topo, topo + r.height - altura];
        for (const o of lado)
            candidatos.push(topo + r.height - o.caixa.y, topo - o.caixa.y - o.caixa.height);
        for (const bruto of candidatos) {
            const y = topo - Math.min(maximo, Math.max(minimo, bruto));
            if (y < -root.folga || y + r.height > altura + root.folga)
                continue;
            if (lado.every(o => y + r.height <= o.caixa.y + root.folga || y >= o.caixa.y + o.caixa.height - root.folga))
                return [];
        }
        return lado.length > 0 ? lado : obstaculos;
    }

    // What is wrong with what `raiz` shows in the window, one line per fault.
    function problemas(janela, raiz) {
        const lista = partes(raiz, null);
        const unidades = lista.filter(p => p.dono === null).map(p => p.item);
        const r = [];
        for (const p of lista) {
            const fora = foraDeVista(p.item, janela, raiz);
            if (fora.length > 0)
                r.push(descrever(p.item) + ": " + fora);
            // A control's text stays on the control: one that spills out runs over what lies beside it.
            else if (p.dono) {
                const t = p.item.mapToItem(p.dono, area(p.item));
                if (t.x < -root.folga || t.y < -root.folga || t.x + t.width > p.dono.width + root.folga || t.y + t.height > p.dono.height + root.folga)
                    r.push(descrever(p.item) + ": sai de " + descrever(p.dono) + " (" + Math.round(t.x) + "," + Math.round(t.y) + " " + Math.round(t.width) + "×"
                        + Math.round(t.height) + " em " + Math.round(p.dono.width) + "×" + Math.round(p.dono.height) + ")");
            }
            // A text inside a control is heard as the control's name; a plain Text outside one is not heard at all. Qt
            // names no password field: a reader hears its description instead.
            const senha = p.item instanceof TextInput && p.item.echoMode !== TextInput.Normal;
            if (p.dono === null && LeitorEcra.nome(p.item).length === 0 && !(senha && LeitorEcra.descricao(p.item).length > 0))
                r.push(descrever(p.item) + ": sem nome acessível");
        }
        // The field or control the keyboard is on shows whole now, not only after a scroll.
        const foco = janela.Window.activeFocusItem;
        if (foco && foco !== raiz && descendente(foco, raiz) && controlo(foco)) {
            const inteiro = Qt.rect(0, 0, foco.width, foco.height);
            const visto = mostrado(foco, inteiro, janela, true);
            if (visto.width < foco.width - root.folga || visto.height < foco.height - root.folga)
                r.push(descrever(foco) + ": tem o foco e não se vê todo (" + Math.round(visto.width) + "×" + Math.round(visto.height) + " de "
                    + Math.round(foco.width) + "×" + Math.round(foco.height) + ")");
        }
        const vistas = new Map();
        for (const u of unidades) {
            const v = vistaDe(u, raiz);
            if (!vistas.has(v))
                vistas.set(v, []);
            vistas.get(v).push(u);
        }
        // Two things in the same scrolling content, or both fixed, that lie over each other. A list places what it has
        // not shown yet (its footer, say) by an estimate, and again once it comes into view: only what is in view counts.
        for (const [v, grupo] of vistas) {
            const alvo = v ? v.contentItem : janela;
            const estimada = v instanceof ListView || v instanceof GridView;
            const emVista = u => !estimada || cruzam(u.mapToItem(v, 0, 0, u.width, u.height), Qt.rect(0, 0, v.width, v.height));
            const caixas = grupo.map(u => {
                const c = caixa(u);
                return u.mapToItem(alvo, c.x, c.y, c.width, c.height);
            });
            for (let i = 0; i < grupo.length; ++i)
                for (let j = i + 1; j < grupo.length; ++j)
                    if (!descendente(grupo[i], grupo[j]) && !descendente(grupo[j], grupo[i]) && cruzam(caixas[i], caixas[j]) && emVista(grupo[i]) && emVista(grupo[j]))
                        r.push(descrever(grupo[i]) + " e " + descrever(grupo[j]) + " sobrepõem-se");
        }
        // What floats over a view (a button, another control) must leave each thing in it a scroll position clear of it.
        for (const [v, grupo] of vistas) {
            if (!v)
                continue;
            const sobre = unidades.filter(u => !descendente(u, v) && !descendente(v, u)).map(u => ({item: u, caixa: mostrado(u, caixa(u), v)}))
                .filter(o => cruzam(o.caixa, Qt.rect(0, 0, v.width, v.height)));
            if (sobre.length === 0)
                continue;
            for (const u of grupo) {
                const tapam = tapadoPor(u, v, sobre);
                if (tapam.length > 0)
                    r.push(descrever(u) + ": sempre tapado, ao rolar, por " + tapam.map(o => descrever(o.item)).join(", "));
            }
        }
        return r;
    }
}
