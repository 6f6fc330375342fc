// Not Bound: Qt 6.4 then refuses to make the tabs once the store is read ("outside its creation context").
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls.Material
import Quelvara
import Quelvara.Portfolio
import Quelvara.Widgets

// The portfolio: holdings valued in euros, the transactions, the IRS figures and the exchange link, one tab each.
// Every opening starts a controller of its own over the shared store.
Ecra {
    id: root

    component Separador: TabButton {
        width: implicitWidth
        Keys.onPressed: tecla => root.voltarComAltEsquerda(tecla)
    }

    function editarTransacao(id: string) {
        root.StackView.view.push(formulario, {
            idEditado: id
        });
    }

    titulo: "Portfólio + IRS"
    // Leaving while a transaction is being saved would leave a failed save unseen, and the typed record with it.
    aTerminar: controlador.aGuardar
    Component.onCompleted: controlador.abrir()

    PortfolioCtrl {
        id: controlador

        onAdicaoFalhou: (rascunho, erro) => {
            root.voltarPedido = false;
            root.StackView.view.push(formulario, {
                rascunho: rascunho,
                erroAoGuardar: erro
            });
        }
    }

    Component {
        id: formulario

        FormTx {
            ctrl: controlador
        }
    }

    BusyIndicator {
        objectName: "aCarregar"
        anchors.centerIn: parent
        visible: (!controlador.pronto || separadoresFeitos.status === Loader.Loading) && controlador.erroCarga.length === 0
        running: visible
    }

    // A store that cannot be read says why; nothing here can write over it.
    Column {
        objectName: "falhaCarga"
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16
        visible: !controlador.pronto && controlador.erroCarga.length > 0

        Icone {
            anchors.horizontalCenter: parent.horizontalCenter
            nome: "error_outline"
            tamanho: 64
            color: Tema.laranja
        }
        Label {
            objectName: "erroCarga"
            width: parent.width
            // It quotes what the damaged file holds.
            text: controlador.erroCarga
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Button {
            objectName: "tentarOutraVez"
            anchors.horizontalCenter: parent.horizontalCenter
            flat: true
            Material.foreground: Tema.laranja
            text: "Tentar outra vez"
            onClicked: controlador.abrir()
        }
    }

    // The tabs are made once the store is read, with its figures already in, so their lists open at the top. They are
    // made a piece at a time between frames (made at once, the four of them held the window still for a tenth of a
    // second) and shown, in place of the spinner, once they are all in.
    Loader {
        id: separadoresFeitos

        anchors.fill: parent
        active: controlador.pronto
        asynchronous: true
        visible: status === Loader.Ready

        sourceComponent: Item {
            TabBar {
                id: separadores

                objectName: "separadores"
                width: parent.width
                currentIndex: paginas.currentIndex
                Material.background: Tema.fundo

                // Written out, not repeated from a model: a repeater made between frames adds its buttons after
                // the bar is shown, and each one added in front moved the current tab along.
                Separador {
                    text: "Carteira"
                }
                Separador {
                    text: "Transações"
                }
                Separador {
                    text: "IRS"
                }
                Separador {
                    text: "Ligações"
                }
            }

            SwipeView {
                id: paginas

                objectName: "paginas"
                anchors.top: separadores.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                currentIndex: separadores.currentIndex

                // Only the page on show takes the keyboard: Tab would otherwise wander into the pages beside it.
                CarteiraTab {
                    enabled: SwipeView.isCurrentItem
                    ctrl: controlador
                }
                TransacoesTab {
                    enabled: SwipeView.isCurrentItem
                    ctrl: controlador
                    barra: mensagens
                    onEditar: id => root.editarTransacao(id)
                }
                IrsTab {
                    enabled: SwipeView.isCurrentItem
                    ctrl: controlador
                    barra: mensagens
                }
                LigacoesTab {
                    enabled: SwipeView.isCurrentItem
                    ctrl: controlador
                    barra: mensagens
                }
            }
        }
    }

    BarraMensagem {
        id: mensagens

        objectName: "barra"
    }
}
